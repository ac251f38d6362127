// One TCP connection to the game server: frames written to it, the received stream cut into
// frames for the owner. Socket work runs on the client's own thread (Asio); the calls below may
// come from any thread and hand their work to it. A build without threads (the browser's, which
// has no raw sockets either) has no connection: the client says so and every connect fails.
#pragma once

#include "net/codec/ByteBuffer.h"
#include "net/transport/SocketEvents.h"
#include "net/transport/SocketType.h"
#include "platform/run/Threads.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Net {

class SocketClient {
public:
    static constexpr std::size_t MAX_READ = 81920;  // the receive buffer and the count per read
    static constexpr int kConnectTimeOutSeconds = 5;
    static constexpr int kSocketTimeOutMs = 1000;
    // The largest message WriteMessage frames: the length prefix counts it minus 7 in 16 bits.
    static constexpr std::size_t kMessageHeader = 7;
    static constexpr std::size_t kMaxMessage = kMessageHeader + 0xFFFF;
    // Where the game server is when the settings do not say: this machine, where a stray connect
    // is refused at once.
    static constexpr const char* kDefaultAddress = "127.0.0.1";
    static constexpr int kDefaultPort = 1155;

    // events: not owned; must outlive the client. Starts the client's thread when threads is
    // true; without, each connect is reported started, logs once that there is no connection in
    // this build and leaves the state ERROR, as a refused connect does.
    explicit SocketClient(SocketEvents& events, bool threads = platform::kThreadsAvailable);
    // Closes the connection and ends the thread; no event is reported afterwards.
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    // A fresh receive accumulator; state INIT.
    void Init();
    // Only from ERROR, INIT, RECONNECTING or DISCONNECT: drops the previous connection and
    // connects to host:port (a name or an address), with no-delay on. State CONNECTING.
    void ConnectServer(const std::string& host, std::uint16_t port);
    // State RECONNECTING, then ConnectServer to the configured game server ("socket_address",
    // "socket_port").
    void SendConnect();

    // Frames the buffer's bytes (ToBytes) and writes them; the buffer is closed.
    void SendMessage(ByteBuffer buffer);
    // Writes [2-byte big-endian message length - 7][message]. Dropped with a log line when not
    // connected, or when the message is shorter than 7 or longer than kMaxMessage bytes. Writes
    // leave in the order they were asked for.
    void WriteMessage(std::span<const std::uint8_t> message);
    // The same as WriteMessage, under the name callers of the session layer use.
    void SessionSend(std::span<const std::uint8_t> message) { WriteMessage(message); }

    // Drops the connection without reporting a disconnect.
    void Close();
    void SendClose() { Close(); }
    // Close, and forgets the bytes received but not yet cut.
    void OnRemove();

    // Goes on with a read held because the owner accepted no more; callable from any thread.
    void ResumeReading();
    bool IsReadingHeld() const { return m_readHeld.load(); }

    bool IsConnected() const { return m_connected.load(); }
    SocketType Type() const { return m_type.load(); }
    // Bytes received and not yet cut as a frame: the start of the next, incomplete one.
    std::size_t RemainingBytes() const { return m_remaining.load(); }

    // The configured game server. A port setting outside 1..65535 is reported and reads as 0,
    // which no connect accepts.
    static std::string ServerAddress();
    static std::uint16_t ServerPort();

    // Every byte as two upper-case hex digits and a space, logged.
    static void PrintBytes(std::span<const std::uint8_t> bytes);

private:
    struct Connection;
    struct Io;

    // Hands work to the client's thread; dropped when there is none.
    template <class Work>
    void Post(Work work);

    // On the client's thread.
    void StartConnect(std::string host, std::uint16_t port);
    void OnConnect(const std::shared_ptr<Connection>& connection);
    void StartRead(const std::shared_ptr<Connection>& connection);
    void OnRead(const std::shared_ptr<Connection>& connection, std::size_t count);
    void OnReceive(std::span<const std::uint8_t> bytes);
    void StartWrite(const std::shared_ptr<Connection>& connection);
    void OnDisconnected();
    void ClearReceived();
    void DropConnection();

    SocketEvents& m_events;
    std::atomic<SocketType> m_type{SocketType::NON};
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_readHeld{false};
    // The accumulator's size, kept for other threads: the accumulator is the io thread's.
    std::atomic<std::size_t> m_remaining{0};
    std::atomic<bool> m_saidUnavailable{false};
    std::unique_ptr<Io> m_io;  // null without threads
};

}  // namespace Net
