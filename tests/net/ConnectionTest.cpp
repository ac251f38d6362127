// The message layer against a loopback game server: frames to handlers, requests to the wire,
// the connect time-out, reconnects and the lost-connection tip.
#include "NetFixture.h"
#include "net/transport/TipsPopup.h"

#include <asio.hpp>

using Net::NetManager;
using Net::RequestMsgBase;
using Net::ResponseMsgBase;
using net_testing::kPingId;
using net_testing::MakePing;
using net_testing::NetTest;
using platform::LogLevel;
using testing_support::LoopbackFrameServer;

namespace {

using ConnectionTest = NetTest;

// The tests compare the whole text, so a change of wording has to be made here as well.
const char* const kTip = "网络不稳定，请检查网络！";

// Takes the first vector by value so that a caller can move a growing buffer in and have it
// extended in place, as the flood test does.
std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(ConnectionTest, AReceivedObjectReachesTheHandlerOfItsId) {
    std::vector<std::string> pings;
    manager->RegParseFun(
        [&](ResponseMsgBase& response) {
            // Both casts throw on a mismatch, so an object of the wrong kind can't pass as a ping.
            auto object = std::get<Net::ProtoObject>(response.getData());
            const auto& ping = dynamic_cast<const Proto::Ping&>(*object);
            pings.push_back(std::to_string(ping.index()) + " " + ping.text());
        },
        kPingId);
    platform::LogCapture log;
    Connect();
    // An unknown id first: it is dropped and the known one after it still arrives.
    server.Send(
        Join(LoopbackFrameServer::Frame(301, "??"),
             LoopbackFrameServer::Frame(kPingId, MakePing(5, "pong")->SerializeAsString())));
    ASSERT_TRUE(FramesUntil([&] { return !pings.empty(); }));
    EXPECT_EQ(pings, std::vector<std::string>{"5 pong"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未知协议号"));
    // The ping is the second frame sent and yet is logged as number 0: the dropped one did not use
    // up a number.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "接收协议号:300num:0"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "recMsg:300"));
}

// Reading from the socket has to pause while the handlers are behind. The test checks that the
// queue stays bounded, that the pause really happens, and that each frame still arrives in order.
TEST_F(ConnectionTest, AFloodOfFramesIsHeldBackUntilTheHandlersCatchUpAndNoneIsLost) {
    std::vector<std::int64_t> indices;
    manager->RegParseFun(
        [&](ResponseMsgBase& response) {
            auto object = std::get<Net::ProtoObject>(response.getData());
            indices.push_back(dynamic_cast<const Proto::Ping&>(*object).index());
        },
        kPingId);
    Connect();
    // Far more than the handlers take in a frame (19 every second one), in one write.
    constexpr std::size_t kFlood = 4000;
    const std::string text(200, 'f');
    std::vector<std::uint8_t> flood;
    for (std::size_t i = 0; i < kFlood; ++i)
        flood = Join(std::move(flood),
                     LoopbackFrameServer::Frame(kPingId, MakePing(i, text)->SerializeAsString()));
    // Flood size over frame count gives the bytes of an average frame, so this is about how many
    // frames one read can bring, rounded up. It must be worked out before `flood` is moved into
    // `Send`.
    const std::size_t perRead = Net::SocketClient::MAX_READ / (flood.size() / kFlood) + 1;
    platform::LogCapture log;  // a line or two per frame
    server.Send(std::move(flood));
    std::size_t most = 0;
    bool held = false;
    ASSERT_TRUE(FramesUntil([&] {
        most = std::max(most, manager->m_listRecMsg.size());
        // Remembered across frames, because the hold may be lifted again by the time the last
        // message is handled.
        held = held || net().socketClient().IsReadingHeld();
        return indices.size() >= kFlood;
    }));
    // The queue may pass the limit by one read's worth, as a read already under way can still
    // deliver its frames.
    EXPECT_LE(most, NetManager::kMaxWaitingFrames + perRead);
    EXPECT_TRUE(held);
    ASSERT_EQ(indices.size(), kFlood);
    for (std::size_t i = 0; i < kFlood; ++i)
        ASSERT_EQ(indices[i], static_cast<std::int64_t>(i)) << "in order";
}

// A request made before there is a connection stays queued and goes out once connected, with no
// second call by the sender.
TEST_F(ConnectionTest, TcpRequestsWaitForTheConnectionThenGoOutFramed) {
    auto request = std::make_unique<RequestMsgBase>();
    request->setType(RequestMsgBase::kTcp);
    request->setData(MakePing(1, "hi"));
    manager->sendMsg(std::move(request));
    Frames(4);
    EXPECT_EQ(manager->m_listSedMsg.size(), 1u);

    Connect();
    Frames(2);
    std::string body = MakePing(1, "hi")->SerializeAsString();
    // Nine header bytes come before the body. The second holds the body's length without the
    // header, which fits one byte for so short a message; the last two are the id, 0x012C = 300.
    std::vector<std::uint8_t> expected = {
        0, static_cast<std::uint8_t>(body.size()), 0, 0, 0, 0, 0, 0x01, 0x2C};
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
}

// Zero is a valid id and must not be taken for "not registered". The table is cleared first so
// that the ping type is known under 0 alone; registering needs just an object of the type,
// whatever its content.
TEST_F(ConnectionTest, AnObjectOfATypeRegisteredUnderIdZeroGoesOut) {
    Connect();
    Proto::ProtoDic::Clear();
    Proto::ProtoDic::AddSendProto(0, *MakePing(1, ""));
    net().SendTcpMessage(*MakePing(1, "x"));
    std::string body = MakePing(1, "x")->SerializeAsString();
    std::vector<std::uint8_t> expected = {
        0, static_cast<std::uint8_t>(body.size()), 0, 0, 0, 0, 0, 0, 0};
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
}

// Covers both ways to send: an object handed over directly, whose type is no longer in the table,
// and a request whose data is text. Each logs the same error once, hence two entries.
TEST_F(ConnectionTest, AnObjectOfAnUnregisteredTypeIsNotSent) {
    Connect();
    Proto::ProtoDic::Clear();
    platform::LogCapture log;
    net().SendTcpMessage(*MakePing(1, "x"));
    auto request = std::make_unique<RequestMsgBase>();
    request->setType(RequestMsgBase::kTcp);
    request->setData(std::string("text is not a protocol object"));
    net().SendMessage(*request);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"不存协议类型", "不存协议类型"}));
}

// The scene index is set before the loss because it decides between a reconnect and the tip. The
// server's second peer proves that a new connection was really made.
TEST_F(ConnectionTest, ALostConnectionReconnectsWhenTheSceneAllows) {
    manager->m_sceneInd = 1;
    Connect();
    server.ClosePeer();
    ASSERT_TRUE(FramesUntil([&] { return manager->m_IsReconnect; })) << "ReConnect started";
    ASSERT_TRUE(server.WaitForPeer(2));
    ASSERT_TRUE(FramesUntil([&] { return net().IsConnected() && !manager->m_IsReconnect; }))
        << "the connect reaction resets the reconnect";
    EXPECT_TRUE(tips.empty());
}

TEST_F(ConnectionTest, ALostConnectionShowsTheTipOtherwise) {
    struct Case {
        const char* name;
        int sceneInd;
        bool backLogin;
    };
    // Either condition is enough for the tip: scene 0 without the flag, or scene 1, which would
    // otherwise reconnect, with it.
    for (const Case& c : {Case{"no scene", 0, false}, Case{"back-login", 1, true}}) {
        manager->m_sceneInd = c.sceneInd;
        // The server's count runs on across the cases, so each has to wait for one peer more than
        // before.
        Connect(server.Accepted() + 1);
        net().m_isBackLogin = c.backLogin;
        // More than the handlers take before the loss is seen, so some are still queued then.
        for (int i = 0; i < 1000; ++i)
            manager->recMsg(1, std::string("waiting"));
        // A tip left from the previous case would end the wait below at once.
        tips.clear();
        server.ClosePeer();
        ASSERT_TRUE(FramesUntil([&] { return !tips.empty(); })) << c.name;
        EXPECT_EQ(tips, std::vector<std::string>{kTip}) << c.name;
        EXPECT_TRUE(manager->m_listRecMsg.empty()) << c.name << ": the queues are cleared";
        EXPECT_FALSE(manager->m_IsReconnect) << c.name;
        EXPECT_FALSE(net().m_isNeedConnect) << c.name;
    }
}

// Scenes 1 and 2 allow a reconnect, scene 0 does not, and a logout overrules even scene 1.
TEST_F(ConnectionTest, AReconnectAskedDirectlyNeedsASceneAndNoLogout) {
    struct Case {
        const char* name;
        int sceneInd;
        bool logout;
        bool allowed;
    };
    for (const Case& c : {Case{"no scene", 0, false, false}, Case{"logged out", 1, true, false},
                          Case{"scene 1", 1, false, true}, Case{"scene 2", 2, false, true}}) {
        manager->m_sceneInd = c.sceneInd;
        manager->m_isLogout = c.logout;
        EXPECT_EQ(manager->canReconnect(), c.allowed) << c.name;
        // For the allowed cases only the answer is checked; starting a connection here would spoil
        // the count of accepted peers.
        if (c.allowed) continue;
        manager->ReConnect();
        EXPECT_FALSE(manager->m_IsReconnect) << c.name;
        // Gives a connect started by mistake a few frames to reach the server.
        Frames(5);
        EXPECT_EQ(server.Accepted(), 0) << c.name;
    }
}

TEST_F(ConnectionTest, AConnectThatHangsIsLostAfterFiveSeconds) {
    // A listener whose one-place backlog is taken: the next connect waits for an answer.
    asio::io_context io;
    asio::ip::tcp::acceptor full(io);
    full.open(asio::ip::tcp::v4());
    // Port 0 lets the system choose a free one, which is read back from `local_endpoint()`.
    full.bind({asio::ip::make_address("127.0.0.1"), 0});
    full.listen(0);
    asio::ip::tcp::socket filler(io);
    filler.connect(full.local_endpoint());
    UseServerPort(full.local_endpoint().port());

    // Starts the connect, so the full listener's port has to be set before this.
    manager->checkInit();
    // A frame is 20 ms: 249 of them make 4.98 s and the next one reaches 5 s.
    Frames(249);  // 4.98 s
    EXPECT_FALSE(net().m_isNeedConnect);
    Frame();
    EXPECT_TRUE(net().m_isNeedConnect) << "judged lost at 5 s";
    EXPECT_EQ(net().socketClient().Type(), Net::SocketType::CONNECTING) << "it really hangs";
    // The time-out only marks the connection as lost; the tip follows in the next frame.
    Frame();
    EXPECT_EQ(tips, std::vector<std::string>{kTip});
}

// The first tick comes after 250 frames and later ones every 50. With a reconnect pending each
// tick adds one to `m_ReconnectTime`; the 20th sets `m_isBackLogin`, which rules out further
// reconnects.
TEST_F(ConnectionTest, TheHeartbeatGivesUpReconnectingAfter20Ticks) {
    manager->m_sceneInd = 1;
    manager->m_IsReconnect = true;
    Frames(249);
    EXPECT_EQ(manager->m_ReconnectTime, 0) << "the first tick comes at 5 s";
    Frame();
    EXPECT_EQ(manager->m_ReconnectTime, 1);
    Frames(50 * 18);  // 19 ticks
    EXPECT_EQ(manager->m_ReconnectTime, 19);
    EXPECT_FALSE(net().m_isBackLogin);
    Frames(50);
    EXPECT_EQ(manager->m_ReconnectTime, 20);
    EXPECT_TRUE(net().m_isBackLogin);
    Frames(50);
    EXPECT_EQ(manager->m_ReconnectTime, 20) << "held at its ceiling";

    // Set by hand to act as a lost connection. Scene 1 would normally reconnect, so the tip shows
    // that the flag wins.
    net().m_isNeedConnect = true;
    Frame();
    EXPECT_EQ(tips, std::vector<std::string>{kTip}) << "the tip instead of a reconnect";
    EXPECT_EQ(server.Accepted(), 0);
}

TEST_F(ConnectionTest, TheHeartbeatCountsAndReconnectsWhenItsCreditIsGone) {
    manager->m_sceneInd = 1;
    manager->m_LiftNum = 1;
    // Ticks fall on frames 250, 300 and 350; the first and third send a heartbeat, so the send
    // index is 2.
    Frames(250 + 50 * 2);  // three ticks
    EXPECT_EQ(manager->m_HeartCount, 3);
    EXPECT_EQ(manager->m_HeartSendIndex, 2) << "one heartbeat every second tick";
    EXPECT_FALSE(manager->m_IsReconnect) << "credit left";

    // Only the answer to index 2, the latest sent, adds credit: 1 leaves it at 1, 2 raises it to
    // 2, and at 5 it stays.
    manager->HeartRec(1);
    EXPECT_EQ(manager->m_LiftNum, 1) << "an old heartbeat's answer";
    manager->HeartRec(2);
    EXPECT_EQ(manager->m_LiftNum, 2);
    manager->m_LiftNum = 5;
    manager->HeartRec(2);
    EXPECT_EQ(manager->m_LiftNum, 5) << "never above its ceiling";

    // With no credit left, the next tick, 50 frames on, starts the reconnect.
    manager->m_LiftNum = 0;
    Frames(50);
    EXPECT_TRUE(manager->m_IsReconnect);
    EXPECT_TRUE(server.WaitForPeer());
}

TEST_F(ConnectionTest, TheHeartbeatRunsOnlyInSceneOne) {
    for (int scene : {0, 2}) {
        manager->m_sceneInd = scene;
        // With credit at zero a running heartbeat would reconnect on its first tick, and 300
        // frames go past that tick at 250.
        manager->m_LiftNum = 0;
        Frames(300);
        EXPECT_EQ(manager->m_HeartCount, 0) << scene;
        EXPECT_FALSE(manager->m_IsReconnect) << scene;
    }
}

namespace {

TEST(TipsPopup, WithoutAPopupInstalledATipIsLoggedAndNoCallbackRuns) {
    // The installed hooks are shared by the whole process, so they are copied and put back at the
    // end. The checks between are `EXPECT`s, which do not leave the test early and skip that step.
    Net::Hooks saved = Net::Hooks::Installed();
    Net::Hooks::Installed().tipsPopup = nullptr;
    platform::LogCapture log;
    bool ran = false;
    Net::ShowTipsPopup(
        "网络连接已断开", [&] { ran = true; }, [&] { ran = true; });
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"tips popup: 网络连接已断开"});
    EXPECT_FALSE(ran);
    Net::Hooks::Installed() = saved;
}

}  // namespace
