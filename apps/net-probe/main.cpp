// net-probe HOST PORT --ping ID [--text T] [--seconds S]: checks that a game server speaks the
// client's frames. Sends one Ping (index 1, text T) under protocol id ID, then reports every frame
// that arrives within S seconds (default 2). Exit 0 when one did, 1 when none did or the
// connection failed, 2 on a wrong command line. The client's log goes to stderr.
#include "net/ProtoDic.h"
#include "net/ProtoFrame.h"
#include "net/SocketClient.h"
#include "net/proto/Ping.pb.h"

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::string host;
    std::uint16_t port = 0;
    std::uint16_t id = 0;
    std::string text;
    double seconds = 2.0;
};

int Usage(const char* why) {
    std::fprintf(stderr,
                 "net-probe: %s\nusage: net-probe HOST PORT --ping ID [--text T] [--seconds S]\n",
                 why);
    return 2;
}

template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Why the line is wrong, or nothing when options were filled.
std::optional<std::string> Parse(int argc, char** argv, Options& options) {
    if (argc < 3) return "HOST and PORT are needed";
    options.host = argv[1];
    auto port = Number<std::uint16_t>(argv[2]);
    if (!port || *port == 0) return "PORT must be 1 to 65535";
    options.port = *port;
    bool ping = false;
    for (int i = 3; i < argc; i += 2) {
        std::string_view flag = argv[i];
        if (i + 1 >= argc) return std::string(flag) + " needs a value";
        std::string_view value = argv[i + 1];
        if (flag == "--ping") {
            auto id = Number<std::uint16_t>(value);
            if (!id) return "ID must be 0 to 65535";
            options.id = *id;
            ping = true;
        } else if (flag == "--text") {
            options.text = value;
        } else if (flag == "--seconds") {
            auto seconds = Number<double>(value);
            if (!seconds || !(*seconds > 0 && *seconds <= 3600))
                return "S must be above 0 and at most 3600";
            options.seconds = *seconds;
        } else {
            return "unknown option " + std::string(flag);
        }
    }
    if (!ping) return "--ping ID is needed";
    return std::nullopt;
}

// Prints each frame as it arrives (on the client's thread) and lets main wait for the state.
class Probe : public Net::SocketEvents {
public:
    void OnConnectStarted() override {}
    void OnConnected() override {
        Change([&] { m_connected = true; });
    }
    void OnDisconnected() override {
        Change([&] { m_closed = true; });
    }
    void OnReceivedMessage(std::span<const std::uint8_t> frame) override {
        std::uint16_t id = static_cast<std::uint16_t>(frame[5] << 8 | frame[6]);
        std::printf("recv %u %zu\n", id, frame.size() - 7);
        std::atomic<std::int32_t> count{0};
        if (auto received = Net::DecodeFrame(frame, count)) {
            if (auto* ping = dynamic_cast<const Proto::Ping*>(received->object.get()))
                std::printf("ping %lld %s\n", static_cast<long long>(ping->index()),
                            ping->text().c_str());
        }
        std::fflush(stdout);
        Change([&] { ++m_frames; });
    }

    // Waits until ready() holds or the time is up; answers ready().
    template <class Ready>
    bool WaitFor(std::chrono::duration<double> limit, Ready ready) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, ready);
    }
    bool Connected() const { return m_connected; }
    bool Closed() const { return m_closed; }
    int Frames() const { return m_frames; }

private:
    template <class F>
    void Change(F change) {
        {
            std::lock_guard lock(m_mutex);
            change();
        }
        m_changed.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_connected = false;
    bool m_closed = false;
    int m_frames = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto wrong = Parse(argc, argv, options)) return Usage(wrong->c_str());

    Proto::ProtoDic::AddRecProto(options.id, Proto::Ping());
    Proto::ProtoDic::AddSendProto(options.id, Proto::Ping());
    Probe probe;
    Net::SocketClient client(probe);
    client.Init();
    client.ConnectServer(options.host, options.port);
    // A refused connect is no event, only the client's state: look at it every 10 ms.
    auto giveUp = std::chrono::steady_clock::now() +
                  std::chrono::seconds(Net::SocketClient::kConnectTimeOutSeconds);
    bool connected = false;
    while (!connected && client.Type() != Net::SocketType::ERROR &&
           std::chrono::steady_clock::now() < giveUp)
        connected = probe.WaitFor(std::chrono::milliseconds(10), [&] { return probe.Connected(); });
    if (!connected) {
        bool refused = client.Type() == Net::SocketType::ERROR;
        std::fprintf(stderr, "net-probe: could not connect to %s:%u%s\n", options.host.c_str(),
                     options.port, refused ? " (the reason is logged above)" : " within 5 s");
        return 1;
    }

    Proto::Ping ping;
    ping.set_index(1);
    ping.set_text(options.text);
    // Printed first, so that an answer's lines always come after it.
    std::printf("sent %u %zu\n", options.id, ping.ByteSizeLong());
    std::fflush(stdout);
    client.SendMessage(Net::PackMessage(options.id, ping));

    probe.WaitFor(std::chrono::duration<double>(options.seconds), [&] { return probe.Closed(); });
    client.Close();
    if (probe.Frames() == 0) {
        std::fprintf(stderr, "net-probe: no frame arrived within %g s%s\n", options.seconds,
                     probe.Closed() ? "; the server closed the connection" : "");
        return 1;
    }
    return 0;
}
