/*
 * Sends requests by TCP or HTTP and brings both kinds of answer into the one response queue of
 * NetworkMsgManager. A TCP frame is decoded on the completion thread, posted to the frame loop and
 * queued by Deliver; an HTTP payload comes in through DispatchHttpProto. A lost connection only
 * sets m_isNeedConnect, which a later OnUpdate turns into a reconnect or the tip. Posted frames
 * and queued responses are counted together, so that AcceptsMore can hold back reading until
 * OnUpdate resumes it.
 */
#include "net/transport/NetManager.h"

#include "net/transport/HttpClient.h"
#include "net/transport/HttpUrlConst.h"
#include "net/transport/NetworkMsgManager.h"
#include "net/transport/ProtoDic.h"
#include "net/transport/ProtoFrame.h"
#include "net/transport/TipsPopup.h"
#include "platform/Log.h"
#include "platform/run/MainThreadQueue.h"

namespace Net {

using platform::Log;

namespace {

// Counts a frame as waiting for as long as the posted call carrying it lives, so a call that is
// cleared away unrun counts out too.
class WaitingFrame {
public:
    explicit WaitingFrame(std::shared_ptr<std::atomic<std::size_t>> count)
        : m_count(std::move(count)) {
        ++*m_count;
    }
    ~WaitingFrame() { --*m_count; }
    WaitingFrame(const WaitingFrame&) = delete;
    WaitingFrame& operator=(const WaitingFrame&) = delete;

private:
    // Shared, because a posted call may outlive the manager and its destructor must still have a
    // counter to lower.
    std::shared_ptr<std::atomic<std::size_t>> m_count;
};

}  // namespace

NetManager::~NetManager() {
    // Ends the completion thread first: nothing is posted for this manager afterwards.
    _socketClient.reset();
}

SocketClient& NetManager::socketClient() {
    // SocketEvents is a private base, so the cast has to be made here in a member; make_unique has
    // no access to that conversion.
    if (!_socketClient)
        _socketClient = std::make_unique<SocketClient>(static_cast<SocketEvents&>(*this));
    return *_socketClient;
}

void NetManager::Init() {
    socketClient().Init();
}

void NetManager::SendConnect() {
    socketClient().SendConnect();
}

void NetManager::DoReconnect() {
    socketClient().SendConnect();
}

void NetManager::ReConnect() {
    Log::Info("======断开连接========");
    DoReconnect();
}

void NetManager::SendClose() {
    socketClient().SendClose();
    if (NetworkMsgManager* manager = NetworkMsgManager::Instance()) manager->clear();
}

bool NetManager::IsConnected() {
    return socketClient().IsConnected();
}

void NetManager::OnRemove() {
    socketClient().OnRemove();
}

void NetManager::SendMessage(const RequestMsgBase& request) {
    if (request.getType() == RequestMsgBase::kTcp) {
        // The local copy shares ownership of the object, which keeps it alive until SendTcpMessage
        // has packed it.
        MsgData data = request.getData();
        const ProtoObject* object = std::get_if<ProtoObject>(&data);
        if (!object || !*object) {
            Log::Error("不存协议类型");
            return;
        }
        SendTcpMessage(**object);
    } else if (request.getType() == RequestMsgBase::kHttp) {
        SendHttpMessage(request);
    }
}

void NetManager::SendTcpMessage(const google::protobuf::Message& object) {
    std::int32_t id = Proto::ProtoDic::GetProtoIdBySendProtoType(object);
    // Must come before the cast to 16 bits: an id of -1 would otherwise go out as protocol 65535.
    if (id < 0) {
        Log::Error("不存协议类型");
        return;
    }
    socketClient().SendMessage(PackMessage(static_cast<std::uint16_t>(id), object));
}

void NetManager::SendHttpMessage(const RequestMsgBase& request) {
    std::optional<std::string> url = HttpUrlConst::UrlOf(request.getActionId());
    // Action 2003 is in the endpoint table and goes on; 3001 is not and ends here without a log
    // entry.
    if (!url) return;
    MsgData data = request.getData();
    const std::string* text = std::get_if<std::string>(&data);
    if (!text) {
        Log::Error("HTTP request {} carries no text; it is not sent", request.getActionId());
        return;
    }
    // The host is needed because the task that waits for the reply runs on it.
    NetworkMsgManager* host = NetworkMsgManager::Instance();
    if (!host) {
        Log::Error("HTTP request {} is not sent: no NetworkMsgManager in the scene",
                   request.getActionId());
        return;
    }
    HttpClient::Init(*url, *text, request.getActionId(), *host);
}

void NetManager::DispatchTcpProto(std::uint16_t protoId, std::size_t length, ByteBuffer& buffer) {
    std::vector<std::uint8_t> body;
    try {
        body = buffer.ReadBytes(length);
    } catch (const std::exception&) {
        Log::Error("接收协议号:{}error", protoId);
        return;
    }
    if (auto received = DecodeBody(protoId, body, numA)) Deliver(received->id, received->object);
}

void NetManager::DispatchHttpProto(std::int32_t protoId, std::string data) {
    Deliver(protoId, std::move(data));
}

void NetManager::OnConnect() {
    Log::Info("======连接========");
    if (NetworkMsgManager* manager = NetworkMsgManager::Instance()) manager->Reset();
}

void NetManager::OnDisConnect() {
    Log::Error("======断开连接========");
    // Lets NetworkMsgManager::ReConnect pass its guard again; if it stayed set, a loss during a
    // reconnect would bring no further attempt.
    if (NetworkMsgManager* manager = NetworkMsgManager::Instance()) manager->m_IsReconnect = false;
    m_isNeedConnect = true;
}

void NetManager::OnUpdate(NetworkMsgManager& manager) {
    // Draining shortens the queue without touching m_queued, so the length is taken afresh each
    // frame before AcceptsMore is asked.
    m_queued = manager.m_listRecMsg.size();
    if (AcceptsMore()) socketClient().ResumeReading();
    if (IsConnected() || !m_isNeedConnect) return;
    // Cleared before acting, so one loss gets one reaction; a failed attempt sets it again through
    // OnDisConnect.
    m_isNeedConnect = false;
    if (!m_isBackLogin && manager.m_sceneInd != 0) {
        manager.ReConnect();
        return;
    }
    manager.clear();
    ShowTipsPopup(
        kLostConnectionTip, [] {}, [] {});
}

void NetManager::OnConnectStarted() {
    // Uses the manager directly instead of posting, so it relies on being called on the frame
    // loop.
    if (NetworkMsgManager* manager = NetworkMsgManager::Instance())
        manager->ScheduleConnectTimeOut();
}

void NetManager::OnConnected() {
    PostToFrameLoop([](NetManager& self) { self.OnConnect(); });
}

void NetManager::OnDisconnected() {
    PostToFrameLoop([](NetManager& self) { self.OnDisConnect(); });
}

void NetManager::OnReceivedMessage(std::span<const std::uint8_t> frame) {
    auto received = DecodeFrame(frame, numA);
    if (!received) return;
    // The frame is counted before it is posted. WaitingFrame cannot be copied but a std::function
    // must be, hence the shared pointer; the count drops when the last copy of the call is gone.
    PostToFrameLoop([id = received->id, object = std::move(received->object),
                     waiting = std::make_shared<WaitingFrame>(m_posted)](NetManager& self) {
        self.Deliver(id, object);
    });
}

bool NetManager::AcceptsMore() {
    // With 1000 frames posted, 23 queued responses still allow reading and 24 stop it. A frame
    // being delivered is briefly counted in both numbers, which errs towards stopping early.
    return *m_posted + m_queued < kMaxWaitingFrames;
}

void NetManager::Deliver(std::int32_t id, MsgData object) {
    if (NetworkMsgManager* manager = NetworkMsgManager::Instance()) {
        manager->recMsg(id, std::move(object));
        m_queued = manager->m_listRecMsg.size();
        return;
    }
    Log::Error("recMsg:{} dropped: no NetworkMsgManager in the scene", id);
}

void NetManager::PostToFrameLoop(std::function<void(NetManager&)> call) {
    // The weak pointer expires with m_self, so a call that runs after the manager is gone does
    // nothing.
    platform::MainThreadQueue::Post([self = std::weak_ptr(m_self), call = std::move(call)] {
        if (auto alive = self.lock()) call(**alive);
    });
}

}  // namespace Net
