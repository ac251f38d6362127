// Every socket operation runs on the client's one thread, so the connection, its write queue
// and the receive accumulator need no lock; calls from other threads are posted to it.
// Completions of a connection that was dropped since are recognised and ignored, so a closed or
// replaced connection never reports.
#include "net/transport/SocketClient.h"

#include "net/transport/FrameAccumulator.h"
#include "platform/Log.h"
#include "platform/storage/Settings.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <asio.hpp>

#include <cstring>
#include <deque>
#include <thread>
#include <vector>

namespace Net {

using asio::ip::tcp;
using platform::Log;

// Completion handlers hold a shared_ptr to their connection, so the socket and the bytes being
// written stay alive until the last handler has run. Comparing that pointer with Io::current tells
// whether the connection has been dropped or replaced meanwhile.
struct SocketClient::Connection {
    explicit Connection(asio::io_context& context) : socket(context), resolver(context) {}
    tcp::socket socket;
    tcp::resolver resolver;
    std::deque<std::vector<std::uint8_t>> writes;  // the front one is being written
};

struct SocketClient::Io {
    asio::io_context context;
    // Keeps run() from returning while no operation is pending; the destructor releases it to let
    // the thread end.
    asio::executor_work_guard<asio::io_context::executor_type> work =
        asio::make_work_guard(context);
    std::shared_ptr<Connection> current;
    std::shared_ptr<Connection> held;  // its next read waits for ResumeReading
    FrameAccumulator memStream;
    // One buffer for every read; value-initialised, so it starts zeroed.
    std::unique_ptr<std::uint8_t[]> byteBuffer = std::make_unique<std::uint8_t[]>(MAX_READ);
    std::thread thread;
};

namespace {

// CONNECTING, CONNECTED and NON are turned away, so a new client needs Init or SendConnect before
// a connect can start.
bool MayConnectFrom(SocketType type) {
    return type == SocketType::ERROR || type == SocketType::INIT ||
           type == SocketType::RECONNECTING || type == SocketType::DISCONNECT;
}

// They bound blocking calls only, as they always did; the asynchronous reads and writes wait on.
void SetTimeOuts(tcp::socket& socket) {
    constexpr int kMs = SocketClient::kSocketTimeOutMs;
    // Splits milliseconds into seconds and microseconds: 1000 gives 1 and 0, while 1500 would give
    // 1 and 500000.
    timeval limit{.tv_sec = kMs / 1000, .tv_usec = kMs % 1000 * 1000};
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

}  // namespace

template <class Work>
void SocketClient::Post(Work work) {
    if (m_io) asio::post(m_io->context, std::move(work));
}

SocketClient::SocketClient(SocketEvents& events, bool threads) : m_events(events) {
    if (!threads) return;
    m_io = std::make_unique<Io>();
    // m_io is assigned before the thread starts, because the work run there reaches it through
    // this.
    m_io->thread = std::thread([io = m_io.get()] { io->context.run(); });
}

SocketClient::~SocketClient() {
    if (!m_io) return;
    // The order matters: the drop is queued first, then the guard is released so run() can finish,
    // then the thread is joined. Handlers cancelled by the drop still run, but find no current
    // connection and report nothing.
    Post([this] { DropConnection(); });
    m_io->work.reset();
    m_io->thread.join();
}

void SocketClient::Init() {
    m_type = SocketType::INIT;
    Post([this] { ClearReceived(); });
}

void SocketClient::ConnectServer(const std::string& host, std::uint16_t port) {
    SocketType type = m_type.load();
    // A failed exchange reloads type and the check is repeated. Of two threads connecting at once,
    // one moves the state to CONNECTING and the other then sees that and returns.
    do {
        if (!MayConnectFrom(type)) return;
    } while (!m_type.compare_exchange_weak(type, SocketType::CONNECTING));
    m_connected = false;
    // Reported before the connect is queued: the io thread may report it connected at once.
    m_events.OnConnectStarted();
    if (!m_io) {
        if (!m_saidUnavailable.exchange(true))
            Log::Warning(
                "no connection to the game server {}:{}: this build has no threads to "
                "run one; the game goes on without it",
                host, port);
        m_type = SocketType::ERROR;
        return;
    }
    Post([this, host, port] { StartConnect(host, port); });
}

void SocketClient::SendConnect() {
    // Stored unconditionally, so the check in ConnectServer passes even from CONNECTED;
    // StartConnect then drops the old connection.
    m_type = SocketType::RECONNECTING;
    ConnectServer(ServerAddress(), ServerPort());
}

std::string SocketClient::ServerAddress() {
    return platform::Settings::Current().GetString("socket_address", kDefaultAddress);
}

std::uint16_t SocketClient::ServerPort() {
    long long port = platform::Settings::Current().GetInt("socket_port", kDefaultPort);
    // The range is checked before the cast, which would turn 65537 into port 1.
    if (port >= 1 && port <= 0xFFFF) return static_cast<std::uint16_t>(port);
    Log::Error("setting socket_port is not a port number");
    return 0;
}

void SocketClient::StartConnect(std::string host, std::uint16_t port) {
    DropConnection();
    auto connection = std::make_shared<Connection>(m_io->context);
    m_io->current = connection;
    // A failed connect reports no event. It only sets ERROR, a state from which ConnectServer may
    // start again.
    auto failed = [this](const asio::error_code& error) {
        m_type = SocketType::ERROR;
        Log::Error("client.OnConnect-----> {}", error.message());
    };
    if (port == 0) return failed(asio::error::invalid_argument);
    connection->resolver.async_resolve(
        host, std::to_string(port), tcp::resolver::numeric_service,
        [this, connection, failed](const asio::error_code& error,
                                   const tcp::resolver::results_type& endpoints) {
            // A late result of a replaced attempt must not change the state that now belongs to
            // the newer one.
            if (connection != m_io->current) return;
            if (error) return failed(error);
            asio::async_connect(
                connection->socket, endpoints,
                [this, connection, failed](const asio::error_code& error, const tcp::endpoint&) {
                    if (connection != m_io->current) return;
                    if (error) return failed(error);
                    OnConnect(connection);
                });
        });
}

void SocketClient::OnConnect(const std::shared_ptr<Connection>& connection) {
    asio::error_code ignored;
    connection->socket.set_option(tcp::no_delay(true), ignored);
    SetTimeOuts(connection->socket);
    // State and flag are set before OnConnected is reported, so a message sent from inside that
    // event passes the connected check.
    m_type = SocketType::CONNECTED;
    m_connected = true;
    StartRead(connection);
    Log::Info("======连接========");
    m_events.OnConnected();
}

// One shared buffer is enough because the next read starts only after OnRead has dealt with the
// previous one.
void SocketClient::StartRead(const std::shared_ptr<Connection>& connection) {
    connection->socket.async_read_some(
        asio::buffer(m_io->byteBuffer.get(), MAX_READ),
        [this, connection](const asio::error_code& error, std::size_t count) {
            if (connection != m_io->current) return;
            // An error is passed on as a count of 0, so a broken connection and one closed by the
            // peer take the same path in OnRead.
            OnRead(connection, error ? 0 : count);
        });
}

void SocketClient::OnRead(const std::shared_ptr<Connection>& connection, std::size_t count) {
    Log::Error("client.OnRead----->");
    if (count < 1) {
        Log::Info("client.bytesRead< 1");
        OnDisconnected();
        return;
    }
    OnReceive({m_io->byteBuffer.get(), count});
    // Only the bytes this read wrote can be non-zero.
    std::memset(m_io->byteBuffer.get(), 0, count);
    if (!m_events.AcceptsMore()) {
        m_io->held = connection;
        m_readHeld = true;
        return;
    }
    StartRead(connection);
}

void SocketClient::ResumeReading() {
    // The exchange lets only one of several callers post the read. The posted work compares held
    // with current, so a connection replaced in the meantime is not read again.
    if (!m_readHeld.exchange(false)) return;
    Post([this] {
        std::shared_ptr<Connection> held = std::move(m_io->held);
        if (held && held == m_io->current) StartRead(held);
    });
}

void SocketClient::OnReceive(std::span<const std::uint8_t> bytes) {
    m_io->memStream.OnReceive(
        bytes, [this](std::span<const std::uint8_t> frame) { m_events.OnReceivedMessage(frame); });
    m_remaining = m_io->memStream.RemainingBytes();
}

void SocketClient::SendMessage(ByteBuffer buffer) {
    WriteMessage(buffer.ToBytes());
    // Closing is possible here because WriteMessage has already copied the bytes into its own
    // frame.
    buffer.Close();
}

void SocketClient::WriteMessage(std::span<const std::uint8_t> message) {
    // The lower bound also protects the unsigned subtraction below, which would wrap around for a
    // message under 7 bytes.
    if (message.size() < kMessageHeader || message.size() > kMaxMessage) {
        Log::Error("client.WriteMessage-----> a message of {} bytes does not fit a frame",
                   message.size());
        return;
    }
    // A 300-byte message has length 293, or 0x0125, so the frame is 01 25 followed by all 300
    // bytes, 302 in total.
    std::size_t length = message.size() - kMessageHeader;
    std::vector<std::uint8_t> frame(2 + message.size());
    frame[0] = static_cast<std::uint8_t>(length >> 8);
    frame[1] = static_cast<std::uint8_t>(length);
    std::memcpy(frame.data() + 2, message.data(), message.size());
    if (!IsConnected()) {
        Log::Info("client.connected----->>false");
        return;
    }
    // The connection may drop between the check above and the moment this runs, so it is checked
    // again on the client's thread.
    Post([this, frame = std::move(frame)]() mutable {
        const auto& connection = m_io->current;
        if (!connection || !m_connected) {
            Log::Info("client.connected----->>false");
            return;
        }
        connection->writes.push_back(std::move(frame));
        // A size of 1 means no write was under way. Otherwise the running write's completion takes
        // the next frame, since overlapping async_write calls could mix their bytes.
        if (connection->writes.size() == 1) StartWrite(connection);
    });
}

// The front frame stays queued until its write completes, because Asio does not copy it. Appending
// to a deque leaves references to its elements valid.
void SocketClient::StartWrite(const std::shared_ptr<Connection>& connection) {
    asio::async_write(connection->socket, asio::buffer(connection->writes.front()),
                      [this, connection](const asio::error_code& error, std::size_t) {
                          if (connection != m_io->current) return;
                          if (error) {
                              // The read that fails next reports the broken connection.
                              Log::Error("client.OnWrite-----> {}", error.message());
                              connection->writes.clear();
                              return;
                          }
                          connection->writes.pop_front();
                          if (!connection->writes.empty()) StartWrite(connection);
                      });
}

// The event comes last, when the old connection is gone and the state already permits a new
// connect.
void SocketClient::OnDisconnected() {
    m_type = SocketType::DISCONNECT;
    DropConnection();
    Log::Info("======断开连接========");
    m_events.OnDisconnected();
}

// The flag falls at once on the caller's thread, so later messages are refused before the posted
// drop runs. m_type is left alone: after closing a CONNECTED client, go through SendConnect or
// Init to connect again.
void SocketClient::Close() {
    m_connected = false;
    Post([this] { DropConnection(); });
}

void SocketClient::OnRemove() {
    Close();
    Post([this] { ClearReceived(); });
}

void SocketClient::ClearReceived() {
    m_io->memStream.Clear();
    m_remaining = 0;
}

// Closing the socket cancels its pending operations. Their handlers run later, after current has
// been reset, and so return without effect.
void SocketClient::DropConnection() {
    m_connected = false;
    m_io->held.reset();
    m_readHeld = false;
    if (!m_io->current) return;
    asio::error_code ignored;
    m_io->current->resolver.cancel();
    m_io->current->socket.close(ignored);
    m_io->current.reset();
}

void SocketClient::PrintBytes(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    // Each byte takes three characters: 0x0A becomes "0A" and a space.
    text.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) {
        text += kHex[b >> 4];
        text += kHex[b & 0xF];
        text += ' ';
    }
    Log::Write(platform::LogLevel::Info, text);
}

}  // namespace Net
