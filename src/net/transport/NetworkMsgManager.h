// The scene component of the message layer: queues requests and responses and drains them on
// even frames, keeps the response handlers by action id, runs the heartbeat that decides when to
// reconnect, and judges the connect time-out. Everything here runs on the frame loop.
#pragma once

#include "net/transport/MsgData.h"
#include "net/transport/RequestMsgBase.h"
#include "net/transport/ResponseMsgBase.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Net {

class NetworkMsgManager : public platform::Component {
public:
    using ParseCommand = std::function<void(ResponseMsgBase& response)>;

    static constexpr int kDrainPerFrame = 19;
    // Responses of this action id are taken off the queue and never handed to a handler.
    static constexpr std::int32_t kNeverDispatched = 110;
    static constexpr float kHeartFirstDelay = 5.0f;

    NetworkMsgManager() = default;
    NetworkMsgManager(const NetworkMsgManager&) = delete;
    NetworkMsgManager& operator=(const NetworkMsgManager&) = delete;

    // The component in the loaded scene (searched for once, then remembered until it is
    // destroyed), or null.
    static NetworkMsgManager* Instance();

    // A null request is queued too and logged when its turn comes.
    void sendMsg(std::unique_ptr<RequestMsgBase> request);
    // Queues a received object as a response for its handler: TCP objects under their protocol
    // id, HTTP texts under their action id.
    void recMsg(std::int32_t id, MsgData object);
    // Replaces any handler of the action id.
    bool RegParseFun(ParseCommand handler, std::int32_t actionId);
    void DetachParseFun(std::int32_t actionId);
    void DistributedResponse(ResponseMsgBase& response);
    void ParseRequest(const RequestMsgBase* request);
    void clear();

    void checkInit();
    void startLogin();
    // The code is for the login request a feature sends; connecting does not need it.
    void startLoginWeChat(const std::string& code);
    void Reset();
    void ReConnect();
    bool canReconnect() const;
    void ConnectTimeOut();
    // Runs ConnectTimeOut once, SocketClient::kConnectTimeOutSeconds from now.
    void ScheduleConnectTimeOut();

    void sendHeart();
    void HeartLoop();
    void HeartRec(std::int64_t index);

    std::map<std::int32_t, ParseCommand> m_parser;
    std::deque<std::unique_ptr<RequestMsgBase>> m_listSedMsg;
    std::deque<std::unique_ptr<RequestMsgBase>> m_listHttpSedMsg;
    std::deque<std::unique_ptr<ResponseMsgBase>> m_listRecMsg;
    // Automatic reconnects happen only when it is non-zero; the heartbeat runs only when it is 1.
    std::int32_t m_sceneInd = 0;
    bool m_isLogout = false;
    std::int32_t m_LiftNumMax = 5;
    std::int32_t m_LiftNum = 5;
    std::int64_t m_HeartCount = 0;
    bool m_IsReconnect = false;
    std::int64_t m_ReconnectTime = 0;
    std::int64_t m_ReconnectTimeMax = 20;
    std::int32_t m_HeartLoopDis = 1;
    std::int64_t m_HeartSendIndex = 0;

protected:
    // Schedules the heartbeat: first after kHeartFirstDelay, then every m_HeartLoopDis seconds.
    void Awake() override;
    void OnEnable() override;
    // Every frame: the lost-connection check, then the queues on even frames.
    void Update() override;
    void OnDisable() override;
    // Closes the connection (NetManager::OnRemove).
    void OnDestroy() override;

private:
    void DrainResponses();
    void DrainRequests(std::deque<std::unique_ptr<RequestMsgBase>>& queue);
};

}  // namespace Net
