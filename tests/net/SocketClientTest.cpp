/*
 * Runs the socket client against a loopback server and checks its states, the bytes it writes, how
 * it cuts what it receives into frames, and what it reports. Init has to come before the first
 * connect. From there the client reports to a journal, which turns each callback into a line that
 * the tests wait for and compare in order. Outgoing messages get a 2-byte length in front, while
 * incoming frames are handed on without their 4-byte prefix. Changes that produce no report, such
 * as a failed connect or bytes held back, are polled for. The last test covers a client made
 * without threads, where connecting fails at once.
 */
#include "net/transport/SocketClient.h"
#include "platform/Log.h"

#include "support/LoopbackFrameServer.h"
#include "support/ScopedSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

using Net::SocketClient;
using Net::SocketType;
using platform::LogLevel;
using testing_support::LoopbackFrameServer;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Records the client's reports as lines: "started", "connected", "disconnected", "frame id:body".
class Journal : public Net::SocketEvents {
public:
    void OnConnectStarted() override { Add("started"); }
    void OnConnected() override { Add("connected"); }
    void OnDisconnected() override { Add("disconnected"); }
    void OnReceivedMessage(std::span<const std::uint8_t> frame) override {
        // The id is two bytes, high byte first, and the body follows it: bytes 1 and 2 at offsets
        // 5 and 6 would read as 258.
        int id = frame[5] << 8 | frame[6];
        Add("frame " + std::to_string(id) + ":" + std::string(frame.begin() + 7, frame.end()));
    }

    // Waits (up to 10 s) for `count` lines in all; answers them.
    std::vector<std::string> Wait(std::size_t count) {
        std::unique_lock lock(m_mutex);
        // On a time-out the lines gathered so far are returned, so a missing report fails the
        // caller's comparison and shows what did come, instead of hanging the test.
        m_added.wait_for(lock, std::chrono::seconds(10), [&] { return m_lines.size() >= count; });
        return m_lines;
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    void Add(std::string line) {
        {
            // The reports may come on another thread than the one that waits, so the list is
            // touched only under the lock. The inner block releases it before the notify, which
            // lets the woken waiter take it at once.
            std::lock_guard lock(m_mutex);
            m_lines.push_back(std::move(line));
        }
        m_added.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_added;
    std::vector<std::string> m_lines;
};

// Builds what the client expects for sending: five zero bytes, the id with its high byte first,
// then the body. There is no length in it, because the client puts that in front itself.
Bytes Message(std::uint16_t id, std::string_view body) {
    Bytes message(7 + body.size());
    message[5] = static_cast<std::uint8_t>(id >> 8);
    message[6] = static_cast<std::uint8_t>(id);
    std::copy(body.begin(), body.end(), message.begin() + 7);
    return message;
}

class SocketClientTest : public ::testing::Test {
protected:
    // Connects to the server and waits until both ends see the connection.
    void Connect() {
        // Without this the client is still in NON and refuses to connect.
        client.Init();
        client.ConnectServer("127.0.0.1", server.Port());
        ASSERT_EQ(events.Wait(2), (std::vector<std::string>{"started", "connected"}));
        // The client's report says nothing about the server having accepted, and a test that sends
        // or closes from the server's side needs that peer.
        ASSERT_TRUE(server.WaitForPeer());
        ASSERT_TRUE(client.IsConnected());
    }

    // Waits (up to 10 s) until the client holds `count` bytes not yet cut as a frame.
    bool WaitForRemaining(std::size_t count) {
        // Up to 1000 polls 10 ms apart, since held-back bytes cause no report to wait on. The
        // count is read once more at the end, so a value reached after the last sleep still
        // counts.
        for (int i = 0; i < 1000 && client.RemainingBytes() != count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return client.RemainingBytes() == count;
    }

    platform::LogCapture log;
    LoopbackFrameServer server;
    Journal events;
    // Declared last because it keeps using the journal. Members are destroyed in reverse order, so
    // the client goes first, while the journal, the server and the log capture still exist.
    SocketClient client{events};
};

}  // namespace

TEST_F(SocketClientTest, ConnectsOnlyFromAStateThatMayConnect) {
    EXPECT_EQ(client.Type(), SocketType::NON);
    client.ConnectServer("127.0.0.1", server.Port());
    EXPECT_TRUE(events.Lines().empty()) << "NON refuses";
    Connect();
    EXPECT_EQ(client.Type(), SocketType::CONNECTED);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "======连接========"));
    client.ConnectServer("127.0.0.1", server.Port());
    // Still the two lines from the first connect: a refused call doesn't even report "started".
    EXPECT_EQ(events.Lines().size(), 2u) << "CONNECTED refuses";
}

TEST_F(SocketClientTest, WritesLengthPrefixedMessagesInOrder) {
    Connect();
    // The three messages go out through three different calls and must reach the server in this
    // order with the same framing.
    client.WriteMessage(Message(0x0102, "body"));
    Net::ByteBuffer buffer;
    buffer.WriteBytes(Message(3, ""));
    client.SendMessage(std::move(buffer));
    client.SessionSend(Message(0x0A0B, "s"));
    // The length counts the body alone, without the 7 header bytes. "body" gives 0, 4 and 13 bytes
    // in all, the empty message 0, 0 and 9 bytes, and "s" 0, 1 and 10 bytes, together 32.
    Bytes expected = {0, 4, 0, 0, 0, 0, 0, 1, 2, 'b', 'o', 'd', 'y', 0,  0,  0,
                      0, 0, 0, 0, 0, 3, 0, 1, 0, 0,   0,   0,   0,   10, 11, 's'};
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
}

TEST_F(SocketClientTest, DropsMessagesItCannotSend) {
    client.Init();
    // After Init but before a connection, a message is logged and dropped, not kept for later. If
    // it were sent on connecting, it would come ahead of the bytes checked at the end.
    client.WriteMessage(Message(1, "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "client.connected----->>false"));

    Connect();
    struct Case {
        std::size_t size;
        const char* error;
    };
    // One size on each side of the range: 6 bytes can't hold the 7-byte header, and a body of
    // 65536 is one more than a 2-byte length can express.
    for (const Case& c :
         {Case{6, "client.WriteMessage-----> a message of 6 bytes does not fit a frame"},
          Case{7 + 65536,
               "client.WriteMessage-----> a message of 65543 bytes does not fit a frame"}}) {
        client.WriteMessage(Bytes(c.size, 1));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
    // The largest that fits goes out whole, after nothing else.
    client.WriteMessage(Bytes(7 + 65535, 2));
    Bytes received = server.WaitForBytes(2 + 7 + 65535);
    ASSERT_EQ(received.size(), 2u + 7 + 65535);
    // The first two bytes are the length 65535 of the last message. A refused message that had
    // been written after all would have put its own bytes here.
    EXPECT_EQ(received[0], 0xFF);
    EXPECT_EQ(received[1], 0xFF);
}

TEST_F(SocketClientTest, HandsOnEveryFrameTheServerSends) {
    Connect();
    Bytes two = LoopbackFrameServer::Frame(7, "a");
    Bytes second = LoopbackFrameServer::Frame(8, "bc");
    // Two frames in a single send: the client has to cut them apart and report both, in order.
    two.insert(two.end(), second.begin(), second.end());
    server.Send(two);
    Bytes split = LoopbackFrameServer::Frame(9, "split");
    // Six bytes are the whole 4-byte prefix and two bytes of the frame, so the length is known but
    // the frame is incomplete.
    server.Send(Bytes(split.begin(), split.begin() + 6));
    // Makes sure the first part has been read before the rest is sent. Otherwise both could arrive
    // in one read and the joining would go untested.
    EXPECT_TRUE(WaitForRemaining(6));
    server.Send(Bytes(split.begin() + 6, split.end()));
    EXPECT_THAT(events.Wait(5), testing::ElementsAre("started", "connected", "frame 7:a",
                                                     "frame 8:bc", "frame 9:split"));
    EXPECT_TRUE(WaitForRemaining(0));
    // A bare length prefix waits for its frame, until the client forgets what it received.
    server.Send(Bytes(split.begin(), split.begin() + 4));
    EXPECT_TRUE(WaitForRemaining(4));
    // Drops the four bytes held back; without this they would be taken as the start of whatever
    // came next.
    client.OnRemove();
    EXPECT_TRUE(WaitForRemaining(0));
}

TEST_F(SocketClientTest, APeerThatClosesIsADisconnect) {
    Connect();
    server.ClosePeer();
    // The third line follows the two that Connect already waited for.
    EXPECT_EQ(events.Wait(3).back(), "disconnected");
    EXPECT_EQ(client.Type(), SocketType::DISCONNECT);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "client.bytesRead< 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "======断开连接========"));

    // And it may connect again from there.
    client.ConnectServer("127.0.0.1", server.Port());
    // The journal keeps the lines of the first connection, so the second connect adds lines four
    // and five.
    EXPECT_THAT(events.Wait(5), testing::ElementsAre("started", "connected", "disconnected",
                                                     "started", "connected"));
    // The server counts connections in all, not those still open, hence 2.
    EXPECT_TRUE(server.WaitForPeer(2));
}

TEST_F(SocketClientTest, CloseReportsNoDisconnect) {
    Connect();
    client.SendClose();
    // Read with no wait in between, so the client must count as unconnected by the time SendClose
    // returns.
    EXPECT_FALSE(client.IsConnected());
    client.WriteMessage(Message(1, "late"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "client.connected----->>false"));
    // A disconnect reported for the close would come before the reconnect's reports.
    client.Init();
    client.ConnectServer("127.0.0.1", server.Port());
    // Exactly four lines: a "disconnected" between the two pairs would show up as the third.
    EXPECT_THAT(events.Wait(4),
                testing::ElementsAre("started", "connected", "started", "connected"));
}

TEST_F(SocketClientTest, AFailedConnectIsAnError) {
    std::uint16_t closedPort;
    {
        LoopbackFrameServer gone;
        closedPort = gone.Port();
    }
    client.Init();
    client.ConnectServer("127.0.0.1", closedPort);
    // A failed connect sends no report, so the state is polled for up to 10 s. The loop relies on
    // CONNECTING being set by the time ConnectServer returns; otherwise it would end too early.
    for (int i = 0; i < 1000 && client.Type() == SocketType::CONNECTING; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(client.Type(), SocketType::ERROR);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "client.OnConnect-----> Connection refused"));
    EXPECT_EQ(events.Lines(), std::vector<std::string>{"started"}) << "the owner's time-out judges";
}

TEST(SocketClientSettings, TheServerIsTheSettingsOrThisMachineOnPort1155) {
    struct Case {
        nlohmann::json settings;
        std::string address;
        std::uint16_t port;  // 0: refused with a log line
    };
    const Case cases[] = {
        {nlohmann::json::object(), "127.0.0.1", 1155},
        {{{"socket_address", "game.test"}, {"socket_port", 1}}, "game.test", 1},
        {{{"socket_port", 65535}}, "127.0.0.1", 65535},
        {{{"socket_port", 0}}, "127.0.0.1", 0},
        {{{"socket_port", 65536}}, "127.0.0.1", 0},
        {{{"socket_port", -1}}, "127.0.0.1", 0},
    };
    for (const Case& c : cases) {
        testing_support::ScopedSettings settings(c.settings);
        platform::LogCapture log;
        EXPECT_EQ(SocketClient::ServerAddress(), c.address) << c.settings.dump();
        EXPECT_EQ(SocketClient::ServerPort(), c.port) << c.settings.dump();
        // Compares two truths, so the error line has to appear for a refused port and must be
        // absent for an accepted one.
        EXPECT_EQ(log.Contains(LogLevel::Error, "setting socket_port is not a port number"),
                  c.port == 0)
            << c.settings.dump();
    }
}

TEST_F(SocketClientTest, SendConnectGoesToTheConfiguredServer) {
    // The settings last until the end of the test and have to be in place before SendConnect,
    // which takes no address of its own.
    testing_support::ScopedSettings settings(
        {{"socket_address", "127.0.0.1"}, {"socket_port", server.Port()}});
    client.Init();
    client.SendConnect();
    EXPECT_EQ(events.Wait(2), (std::vector<std::string>{"started", "connected"}));
    EXPECT_TRUE(server.WaitForPeer());
    EXPECT_EQ(client.Type(), SocketType::CONNECTED);
}

namespace {

// Linux lists one entry per thread of the process in this directory.
std::size_t ThreadCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

}  // namespace

// A build without threads (the browser's) has no connection: no thread, one warning, and every
// connect fails as a refused one does, so the owner's time-out judges it.
TEST(SocketClientWithoutThreads, SaysOnceThatItHasNoConnectionAndEveryConnectFails) {
    platform::LogCapture log;
    Journal events;
    const std::size_t threadsBefore = ThreadCount();
    {
        SocketClient client(events, false);
        // At most, not equal: a thread left from earlier work may end in the meantime and lower
        // the count.
        EXPECT_LE(ThreadCount(), threadsBefore);
        client.Init();
        EXPECT_EQ(client.Type(), SocketType::INIT);
        // The second round shows that a client in ERROR may try again. The state is read straight
        // after each call, so the failure can't be left for later.
        for (int attempt = 0; attempt < 2; ++attempt) {
            client.ConnectServer("127.0.0.1", 1155);
            EXPECT_EQ(client.Type(), SocketType::ERROR);
            EXPECT_FALSE(client.IsConnected());
        }
        client.SendConnect();
        EXPECT_EQ(client.Type(), SocketType::ERROR);
        client.WriteMessage(Message(1, "x"));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "client.connected----->>false"));
        // These calls have no connection and no thread to act on, and they have to return without
        // reporting anything.
        client.ResumeReading();
        client.Close();
        client.OnRemove();
    }
    // Checked after the client is gone, so a report made by its destructor would show as well. Two
    // calls of ConnectServer and one of SendConnect make the three lines.
    EXPECT_EQ(events.Lines(), (std::vector<std::string>{"started", "started", "started"}));
    // Three attempts leave a single warning, and the comparison of the whole list would catch a
    // second.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"no connection to the game server 127.0.0.1:1155: this "
                                       "build has no threads to run one; the game goes on "
                                       "without it"});
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}
