// The client message layer's manager: owns the game-server connection, sends each request by TCP
// or HTTP, and watches for a lost connection once a frame (called by NetworkMsgManager).
#pragma once

#include "net/codec/ByteBuffer.h"
#include "net/transport/MsgData.h"
#include "net/transport/RequestMsgBase.h"
#include "net/transport/SocketClient.h"
#include "net/transport/SocketEvents.h"
#include "util/Singleton.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Net {

class NetworkMsgManager;

// Everything here runs on the frame loop. The socket's completion thread only decodes frames and
// posts what it found (connected, disconnected, a received object) to the frame loop, so the
// flags below are never touched by two threads.
class NetManager : public Util::Singleton<NetManager>, private SocketEvents {
public:
    static constexpr const char* kLostConnectionTip = "网络不稳定，请检查网络！";
    // Decoded frames waiting for their handlers, at most: past it the socket reads no further
    // until the handlers catch up (the read under way may still bring one buffer's worth).
    static constexpr std::size_t kMaxWaitingFrames = 1024;

    ~NetManager() override;

    // Created on first use.
    SocketClient& socketClient();

    // The client's Init (also run once when the manager is created).
    void Init() override;
    void SendConnect();
    void DoReconnect();
    void ReConnect();
    // Closes the connection and empties the message manager's queues.
    void SendClose();
    bool IsConnected();
    void OnRemove();

    // By m_Type: 1 TCP, 0 HTTP, anything else nothing.
    void SendMessage(const RequestMsgBase& request);
    // Refused with "不存协议类型" unless the object's type is registered for sending.
    void SendTcpMessage(const google::protobuf::Message& object);
    // Posted to the action id's endpoint; an action id without one is never posted.
    void SendHttpMessage(const RequestMsgBase& request);
    // Decodes length body bytes from buffer as the message registered for protoId.
    void DispatchTcpProto(std::uint16_t protoId, std::size_t length, ByteBuffer& buffer);
    void DispatchHttpProto(std::int32_t protoId, std::string data);

    void OnConnect();
    void OnDisConnect();
    // Once a frame: reconnects, or shows the lost-connection tip, after the connection was lost.
    void OnUpdate(NetworkMsgManager& manager);

    std::int32_t m_connectNum = 0;
    // Set: a lost connection is not re-established, the tip is shown instead.
    bool m_isBackLogin = false;
    // The connection was lost and the frame loop must react.
    bool m_isNeedConnect = false;
    std::int32_t m_MsgId = 0;
    std::string m_Sid;
    std::string m_Uid;
    std::string m_Sign;
    // Frames decoded so far; counted on the completion thread.
    std::atomic<std::int32_t> numA{0};

private:
    friend class Util::Singleton<NetManager>;
    NetManager() = default;

    void OnConnectStarted() override;
    void OnConnected() override;
    void OnDisconnected() override;
    void OnReceivedMessage(std::span<const std::uint8_t> frame) override;
    bool AcceptsMore() override;
    // Hands a decoded object to the message manager on the frame loop.
    void Deliver(std::int32_t id, MsgData object);
    // Runs call on the frame loop, unless this manager is gone by then.
    void PostToFrameLoop(std::function<void(NetManager&)> call);

    std::unique_ptr<SocketClient> _socketClient;
    std::shared_ptr<NetManager*> m_self = std::make_shared<NetManager*>(this);
    // Frames posted to the frame loop and not yet run or dropped, and the response queue's
    // length as the frame loop last saw it.
    std::shared_ptr<std::atomic<std::size_t>> m_posted =
        std::make_shared<std::atomic<std::size_t>>(0);
    std::atomic<std::size_t> m_queued{0};
};

}  // namespace Net
