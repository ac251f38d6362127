// The message manager's queues and handlers, on the frame loop alone.
#include "NetFixture.h"

#include "platform/run/Time.h"

using Net::NetworkMsgManager;
using Net::RequestMsgBase;
using Net::ResponseMsgBase;
using net_testing::NetTest;
using platform::LogLevel;

namespace {

using MessageQueueTest = NetTest;

// The type decides which list sendMsg puts the request in, and the action id is what the log lines
// name it by. Without a payload the data stays default-constructed, which is enough for tests that
// only count queue entries.
std::unique_ptr<RequestMsgBase> Request(std::int32_t type, std::int32_t actionId,
                                        Net::MsgData data = {}) {
    auto request = std::make_unique<RequestMsgBase>();
    request->setType(type);
    request->setActionId(actionId);
    request->setData(std::move(data));
    return request;
}

}  // namespace

// Twenty-five responses are more than one drain takes. Frame 1 is odd and handles none, frame 2
// takes 19, frame 3 is odd again, and frame 4 takes the last 6, so the running total reads 0, 19,
// 19, 25.
TEST_F(MessageQueueTest, DrainsAtMost19ResponsesOnEvenFramesOnly) {
    int handled = 0;
    manager->RegParseFun([&](ResponseMsgBase&) { ++handled; }, 1);
    for (int i = 0; i < 25; ++i)
        manager->recMsg(1, std::string("r"));
    // Each pair holds the frame count's parity and the total handled so far, so the check fails if
    // the drain moves to odd frames as well as if its limit changes.
    std::vector<std::pair<std::uint64_t, int>> seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        seen.emplace_back(platform::Time::FrameCount() % 2, handled);
    }
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::uint64_t, int>>{{1, 0}, {0, 19}, {1, 19}, {0, 25}}));
}

TEST_F(MessageQueueTest, HandsEachResponseToItsHandlerButNever110) {
    std::vector<std::string> calls;
    auto record = [&](const char* name) {
        // The name is captured by value because the returned handler outlives the call to record.
        // The data is kept in a local because get_if answers a pointer into it.
        return [&calls, name](ResponseMsgBase& response) {
            Net::MsgData data = response.getData();
            const auto* text = std::get_if<std::string>(&data);
            calls.push_back(std::string(name) + ":" + std::to_string(response.m_ActionId) + ":" +
                            (text ? *text : "?") + ":" + std::to_string(response.m_Type));
        };
    };
    manager->RegParseFun(record("old"), 5);
    // Registering an id a second time succeeds and replaces the first handler: "five" appears in
    // the calls and "old" doesn't.
    EXPECT_TRUE(manager->RegParseFun(record("five"), 5));
    manager->RegParseFun(record("never"), 110);
    manager->RegParseFun(record("gone"), 6);
    manager->DetachParseFun(6);
    // 110 has a handler and is still dropped, while 6 lost its handler before the frames run. 111
    // and 109 have none yet at this point.
    for (int id : {110, 5, 6, 111, 109})
        manager->recMsg(id, std::string("d") + std::to_string(id));
    // These two are registered after their responses were queued and still get them, so the
    // handler is looked up when a response is handed out, not when it arrives.
    manager->RegParseFun(record("111"), 111);
    manager->RegParseFun(record("109"), 109);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"five:5:d5:0", "111:111:d111:0", "109:109:d109:0"}));
    // Responses that reached no handler leave the queue as well; they aren't kept for a later
    // registration.
    EXPECT_TRUE(manager->m_listRecMsg.empty());
}

TEST_F(MessageQueueTest, AFailingHandlerOrAMissingResponseIsLoggedAndTheRestGoOn) {
    int handled = 0;
    manager->RegParseFun([](ResponseMsgBase&) { throw std::runtime_error("bad"); }, 7);
    manager->RegParseFun([&](ResponseMsgBase&) { ++handled; }, 8);
    // A handler that clears the queues takes the rest with it, but not the one being handled.
    manager->RegParseFun([&](ResponseMsgBase&) { manager->clear(); }, 9);
    manager->recMsg(7, std::string());
    // recMsg takes an id and data, so the null entry has to be put into the list directly.
    manager->m_listRecMsg.push_back(nullptr);
    manager->recMsg(8, std::string());
    manager->recMsg(9, std::string());
    manager->recMsg(8, std::string());
    platform::LogCapture log;
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DistributedResponse error7"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DistributedResponse null"));
    // One, not two: the first 8 comes after the throwing handler and the null entry and is still
    // handled, while the second 8 waits behind the 9 whose handler empties the queue.
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(manager->m_listRecMsg.empty());
}

TEST_F(MessageQueueTest, QueuesRequestsByTransportAndLogsThem) {
    platform::LogCapture log;
    manager->sendMsg(Request(RequestMsgBase::kTcp, 11));
    // Type 2 shares a list with kTcp: with request 11 it makes the two entries counted below.
    manager->sendMsg(Request(2, 12));
    manager->sendMsg(Request(RequestMsgBase::kHttp, 13));
    EXPECT_EQ(manager->m_listSedMsg.size(), 2u);
    EXPECT_EQ(manager->m_listHttpSedMsg.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sendMsg:12"));
    // A null request is accepted here and goes to the HTTP list; it is reported only when the list
    // is drained.
    manager->sendMsg(nullptr);
    EXPECT_EQ(manager->m_listHttpSedMsg.size(), 2u);
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ParseRequest null"));
    EXPECT_EQ(manager->m_listSedMsg.size(), 2u) << "TCP requests wait for the connection";
    EXPECT_TRUE(manager->m_listHttpSedMsg.empty()) << "HTTP requests go meanwhile";
    manager->clear();
    EXPECT_TRUE(manager->m_listSedMsg.empty());
}

TEST_F(MessageQueueTest, ARequestThatFailsIsLoggedAndTheRestGoOn) {
    struct Broken : RequestMsgBase {
        // The exception comes up while the request is being sent, not when it is queued, so it
        // tests the drain loop.
        Net::MsgData getData() const override { throw std::runtime_error("no payload"); }
    };
    auto broken = std::make_unique<Broken>();
    broken->setType(RequestMsgBase::kTcp);
    broken->setActionId(31);
    manager->sendMsg(std::move(broken));
    // Text isn't a payload that can be sent over TCP, so this request leaves an error line of its
    // own. That line proves the loop went on past request 31.
    manager->sendMsg(Request(RequestMsgBase::kTcp, 32, std::string("not a protocol object")));
    platform::LogCapture log;
    // TCP requests stay queued until there is a connection, so neither request is touched before
    // this.
    Connect();
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ParseRequest error31"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "不存协议类型")) << "the next one was still sent";
    EXPECT_TRUE(manager->m_listSedMsg.empty());
}

TEST_F(MessageQueueTest, RequestsDrain19AFrame) {
    for (int i = 0; i < 20; ++i)
        manager->sendMsg(Request(RequestMsgBase::kHttp, 1));
    // Two frames hold one draining frame, which takes 19 of the 20 and leaves one. Draining on
    // both frames would empty the list.
    Frames(2);
    EXPECT_EQ(manager->m_listHttpSedMsg.size(), 1u);
}

TEST_F(MessageQueueTest, IsFoundInTheSceneAndForgottenWhenDestroyed) {
    EXPECT_EQ(NetworkMsgManager::Instance(), manager);
    platform::Destroy(manager->GetGameObject());
    // The destruction has taken effect once a frame has run; only then is Instance expected to
    // answer null.
    Frame();
    EXPECT_EQ(NetworkMsgManager::Instance(), nullptr);
    // A manager made later is found too, so the lookup holds on neither to the destroyed one nor
    // to the null answer.
    auto& again = Make("Again").AddComponent<NetworkMsgManager>();
    EXPECT_EQ(NetworkMsgManager::Instance(), &again);
}

TEST_F(MessageQueueTest, TheConnectReactionStartsTheHeartbeatOver) {
    // Every field starts at a value other than the one expected afterwards, so a field the
    // reaction skips shows up. OnConnect is called directly, without a connection or a frame, so
    // the resets have to be done when it returns.
    net().m_isBackLogin = true;
    manager->m_HeartCount = 7;
    manager->m_HeartSendIndex = 4;
    manager->m_IsReconnect = true;
    manager->m_LiftNum = 0;
    manager->m_ReconnectTime = 20;
    net().OnConnect();
    EXPECT_FALSE(net().m_isBackLogin);
    EXPECT_EQ(manager->m_HeartCount, 0);
    EXPECT_EQ(manager->m_HeartSendIndex, 0);
    EXPECT_FALSE(manager->m_IsReconnect);
    EXPECT_EQ(manager->m_LiftNum, 5);
    EXPECT_EQ(manager->m_ReconnectTime, 0);
}
