/*
 * Queues requests and responses and works them off on the frame loop, and decides when to
 * reconnect. sendMsg and recMsg only append; Update first lets NetManager react to a lost
 * connection, then on even frames drains responses to the handlers in m_parser and requests to
 * NetManager. Handlers therefore run later than the call that queued their response. m_IsReconnect
 * marks an attempt under way, and HeartLoop counts its ticks to give up automatic reconnecting
 * after too many.
 */
#include "net/transport/NetworkMsgManager.h"

#include "net/transport/NetManager.h"
#include "platform/Log.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <exception>

namespace Net {

using platform::Log;

namespace {

platform::Ref<NetworkMsgManager> g_instance;

// Overloaded so that Drain can log the action id of either kind of entry.
std::int32_t ActionIdOf(const ResponseMsgBase& response) {
    return response.m_ActionId;
}
std::int32_t ActionIdOf(const RequestMsgBase& request) {
    return request.getActionId();
}

// Up to kDrainPerFrame entries, first in first out. Each leaves the queue before it is handled,
// so a handler may queue, or clear, freely. A missing entry logs "<name> null", one whose
// handling throws "<name> error<action id>".
template <class Entry, class Handle>
void Drain(std::deque<std::unique_ptr<Entry>>& queue, const char* name, Handle handle) {
    // The queue is tested again on each pass because a handler may have cleared it. Missing
    // entries use up the limit too.
    for (int i = 0; i < NetworkMsgManager::kDrainPerFrame && !queue.empty(); ++i) {
        std::unique_ptr<Entry> entry = std::move(queue.front());
        queue.pop_front();
        if (!entry) {
            Log::Error("{} null", name);
            continue;
        }
        try {
            handle(*entry);
        } catch (const std::exception&) {
            Log::Error("{} error{}", name, ActionIdOf(*entry));
        }
    }
}

NetworkMsgManager* FindInScene() {
    platform::Scene* scene = platform::SceneLoading::Active();
    if (!scene) return nullptr;
    for (platform::Transform* root : scene->Roots())
        if (auto* found = root->GetGameObject().GetComponentInChildren<NetworkMsgManager>(true))
            return found;
    return nullptr;
}

}  // namespace

NetworkMsgManager* NetworkMsgManager::Instance() {
    if (NetworkMsgManager* cached = g_instance.Get()) return cached;
    // A failed search stores null, so the next call searches again.
    g_instance = FindInScene();
    return g_instance.Get();
}

void NetworkMsgManager::sendMsg(std::unique_ptr<RequestMsgBase> request) {
    std::int32_t actionId = request ? request->getActionId() : 0;
    Log::Error("sendMsg:{}", actionId);
    // Any type but kHttp goes to the TCP queue. A null request lands in the HTTP queue, where
    // Drain logs it as missing.
    bool tcp = request && request->getType() != RequestMsgBase::kHttp;
    (tcp ? m_listSedMsg : m_listHttpSedMsg).push_back(std::move(request));
}

void NetworkMsgManager::recMsg(std::int32_t id, MsgData object) {
    Log::Error("recMsg:{}", id);
    auto response = std::make_unique<ResponseMsg>();
    // The kind is read from the payload, so this must come before setData moves it away. A payload
    // without text counts as TCP.
    response->m_Type =
        std::holds_alternative<std::string>(object) ? RequestMsgBase::kHttp : RequestMsgBase::kTcp;
    response->m_ActionId = id;
    response->setData(std::move(object));
    m_listRecMsg.push_back(std::move(response));
}

bool NetworkMsgManager::RegParseFun(ParseCommand handler, std::int32_t actionId) {
    // A second registration for the same action id replaces the first.
    m_parser[actionId] = std::move(handler);
    return true;
}

void NetworkMsgManager::DetachParseFun(std::int32_t actionId) {
    m_parser.erase(actionId);
}

void NetworkMsgManager::DistributedResponse(ResponseMsgBase& response) {
    // Dropped even if a handler is registered for this id. Other ids without a handler are dropped
    // silently below.
    if (response.m_ActionId == kNeverDispatched) return;
    auto handler = m_parser.find(response.m_ActionId);
    if (handler != m_parser.end() && handler->second) handler->second(response);
}

void NetworkMsgManager::ParseRequest(const RequestMsgBase* request) {
    if (request) NetManager::Instance().SendMessage(*request);
}

void NetworkMsgManager::clear() {
    m_listSedMsg.clear();
    m_listHttpSedMsg.clear();
    m_listRecMsg.clear();
}

void NetworkMsgManager::checkInit() {
    NetManager::Instance().Init();
    NetManager::Instance().SendConnect();
}

void NetworkMsgManager::startLogin() {
    // Nothing queued before the login goes out on the new connection; startLoginWeChat leaves the
    // queues as they are.
    clear();
    checkInit();
}

void NetworkMsgManager::startLoginWeChat(const std::string& code) {
    (void)code;
    checkInit();
}

void NetworkMsgManager::Reset() {
    // A made connection allows automatic reconnecting again after HeartLoop had given it up.
    NetManager::Instance().m_isBackLogin = false;
    m_HeartCount = 0;
    m_HeartSendIndex = 0;
    m_IsReconnect = false;
    m_LiftNum = 5;
    m_ReconnectTime = 0;
}

void NetworkMsgManager::ReConnect() {
    if (!canReconnect() || m_IsReconnect) return;
    clear();
    NetManager::Instance().ReConnect();
    // Blocks further attempts until this one ends: Reset clears it once connected, OnDisConnect
    // when the attempt fails or times out.
    m_IsReconnect = true;
}

bool NetworkMsgManager::canReconnect() const {
    return m_sceneInd != 0 && !m_isLogout;
}

void NetworkMsgManager::ConnectTimeOut() {
    // A time-out takes the same path as a lost connection, so the next OnUpdate reacts to it.
    if (!NetManager::Instance().IsConnected()) NetManager::Instance().OnDisConnect();
}

void NetworkMsgManager::ScheduleConnectTimeOut() {
    Invoke("ConnectTimeOut", SocketClient::kConnectTimeOutSeconds, [this] { ConnectTimeOut(); });
}

void NetworkMsgManager::sendHeart() {
    ++m_HeartSendIndex;
}

void NetworkMsgManager::HeartLoop() {
    if (m_sceneInd != 1) return;
    NetManager& net = NetManager::Instance();
    // Counts heart ticks, not seconds, and only during a reconnect. The count survives failed
    // attempts and returns to 0 only in Reset. With a maximum of 3, the third tick sets
    // m_isBackLogin, and the next loss shows the tip instead of reconnecting.
    if (m_IsReconnect && ++m_ReconnectTime >= m_ReconnectTimeMax) {
        m_ReconnectTime = m_ReconnectTimeMax;
        net.m_isBackLogin = true;
    }
    if (m_HeartCount % 2 == 0) sendHeart();
    ++m_HeartCount;
    if (m_LiftNum <= 0 && !net.m_isBackLogin && !m_IsReconnect) ReConnect();
}

void NetworkMsgManager::HeartRec(std::int64_t index) {
    // Only the index of the latest sendHeart counts; an answer to an earlier one changes nothing.
    if (index == m_HeartSendIndex) m_LiftNum = std::min(m_LiftNumMax, m_LiftNum + 1);
}

void NetworkMsgManager::Awake() {
    // The interval is passed by value, so a later change to m_HeartLoopDis does not alter the
    // running loop.
    InvokeRepeating("HeartLoop", kHeartFirstDelay, static_cast<float>(m_HeartLoopDis),
                    [this] { HeartLoop(); });
}

void NetworkMsgManager::OnEnable() {
    Log::Error("NetworkMsgManager OnEnable");
}

void NetworkMsgManager::OnDisable() {
    Log::Error("NetworkMsgManager OnDisable");
}

void NetworkMsgManager::Update() {
    // Runs every frame and before the draining, so when a loss clears the queues, no stale entry
    // is handled in the same frame.
    NetManager::Instance().OnUpdate(*this);
    if (platform::Time::FrameCount() % 2 != 0) return;
    DrainResponses();
    // Only one request queue is served per pass: TCP while connected, HTTP otherwise. Entries in
    // the other stay queued. The connection is checked after the responses, whose handlers may
    // have changed it.
    DrainRequests(NetManager::Instance().IsConnected() ? m_listSedMsg : m_listHttpSedMsg);
}

void NetworkMsgManager::OnDestroy() {
    NetManager::Instance().OnRemove();
    // Another instance may already be cached, and that one must stay.
    if (g_instance.Get() == this) g_instance = nullptr;
}

void NetworkMsgManager::DrainResponses() {
    Drain(m_listRecMsg, "DistributedResponse",
          [this](ResponseMsgBase& response) { DistributedResponse(response); });
}

void NetworkMsgManager::DrainRequests(std::deque<std::unique_ptr<RequestMsgBase>>& queue) {
    Drain(queue, "ParseRequest", [this](RequestMsgBase& request) { ParseRequest(&request); });
}

}  // namespace Net
