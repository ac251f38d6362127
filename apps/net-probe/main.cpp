// net-probe HOST PORT --ping ID [--text T] [--seconds S]: checks that a game server speaks the
// client's frames. Sends one Ping (index 1, text T) under protocol id ID, then reports every frame
// that arrives within S seconds. --help says the rest.
#include "cli/ProgramLine.h"
#include "net/proto/Ping.pb.h"
#include "net/transport/ProtoDic.h"
#include "net/transport/ProtoFrame.h"
#include "net/transport/SocketClient.h"
#include "platform/Log.h"
#include "platform/ParseNumber.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A value the user leaves out keeps its default, and main reads an empty host, port 0 or an unset
// id as missing.
struct Options : cli::SharedOptions {
    std::string host;
    std::uint16_t port = 0;
    // Zero is a valid protocol id, so it cannot mean "not given" the way port 0 does.
    std::optional<std::uint16_t> id;
    std::string text;
    double seconds = 2.0;
};

// The option callbacks hold a reference to options and write into it while the command line is
// parsed, so it must outlive the returned app; main declares it first.
std::unique_ptr<CLI::App> MakeProbeApp(Options& options) {
    auto app = cli::MakeApp(
        {.name = "net-probe",
         .summary = "Checks that a game server speaks the client's frames: sends one Ping (index "
                    "1) and reports every frame that arrives. The client's log goes to stderr.",
         .exitCodes = "0 a frame arrived, 1 none did or the connection failed"},
        options);
    app->add_option("HOST", options.host, "the server's address")->type_name("");
    cli::AddValue(
        *app, "PORT", "",
        [&](const std::string& text) {
            return platform::ParseNumber(text, options.port) && options.port != 0;
        },
        "the server's port " + cli::RangeAndDefault("1 to 65535", "none"));
    cli::AddValue(
        *app, "--ping", "ID",
        [&](const std::string& text) { return platform::ParseNumber(text, options.id.emplace()); },
        "the protocol id the Ping is sent under, needed " +
            cli::RangeAndDefault("0 to 65535", "none"));
    app->add_option("--text", options.text,
                    "the Ping's text " + cli::RangeAndDefault("any text", "empty"))
        ->type_name("T");
    cli::AddValue(
        *app, "--seconds", "S",
        [&](const std::string& text) {
            // The lower bound is open and the upper one closed: 0 is refused, 0.5 and 3600 pass,
            // 3601 is refused.
            return platform::ParseNumber(text, options.seconds) && options.seconds > 0 &&
                   options.seconds <= 3600;
        },
        "how long to wait for frames " + cli::RangeAndDefault("above 0 to 3600", "2"));
    return app;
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
        // The id is stored high byte first: bytes 0x01 and 0x02 give 258. The size printed next
        // leaves out the seven bytes that end with the id.
        std::uint16_t id = static_cast<std::uint16_t>(frame[5] << 8 | frame[6]);
        std::printf("recv %u %zu\n", id, frame.size() - 7);
        std::atomic<std::int32_t> count{0};
        // A frame that does not decode, or decodes to something other than a Ping, still has its
        // recv line and still counts below.
        if (auto received = Net::DecodeFrame(frame, count)) {
            if (auto* ping = dynamic_cast<const Proto::Ping*>(received->object.get()))
                // The server's text must not drive the user's terminal.
                std::printf("ping %lld %s\n", static_cast<long long>(ping->index()),
                            platform::Log::Escaped(ping->text()).c_str());
        }
        // Output to a pipe or file is held back in a buffer; flushing shows each frame when it
        // arrives, not when the program ends.
        std::fflush(stdout);
        Change([&] { ++m_frames; });
    }

    // Waits until ready() holds or the time is up; answers ready().
    template <class Ready>
    bool WaitFor(std::chrono::duration<double> limit, Ready ready) {
        // The wait gives up the mutex while it sleeps, so the client's thread can get into Change,
        // and holds it again whenever ready() runs. If ready() already holds, there is no wait.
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
            // Changing the state under the mutex keeps a change from slipping in between a
            // waiter's check and its sleep, where its notification would be lost.
            std::lock_guard lock(m_mutex);
            change();
        }
        // Notified after the lock is released, so a woken waiter does not run straight into a held
        // mutex.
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
    auto app = MakeProbeApp(options);
    if (auto status = cli::Start(*app, options, argc, argv)) return *status;
    // Nothing was refused while parsing, but a missing argument still shows as its default here.
    if (options.host.empty() || options.port == 0)
        return cli::Refuse("net-probe", "HOST and PORT are needed");
    if (!options.id) return cli::Refuse("net-probe", "--ping ID is needed");
    std::uint16_t id = *options.id;

    // The id is known only at run time, so Ping is registered under it for both directions, before
    // the client can receive anything.
    Proto::ProtoDic::AddRecProto(id, Proto::Ping());
    Proto::ProtoDic::AddSendProto(id, Proto::Ping());
    // Declared before the client, which keeps a reference to it, so that it is destroyed after the
    // client.
    Probe probe;
    Net::SocketClient client(probe);
    client.Init();
    client.ConnectServer(options.host, options.port);
    // A refused connect is no event, only the client's state: look at it every 10 ms.
    auto giveUp = std::chrono::steady_clock::now() +
                  std::chrono::seconds(Net::SocketClient::kConnectTimeOutSeconds);
    bool connected = false;
    // Three things end the loop: the connection is up, the client reports an error, or the time
    // runs out. Only the first leaves connected true.
    while (!connected && client.Type() != Net::SocketType::ERROR &&
           std::chrono::steady_clock::now() < giveUp)
        connected = probe.WaitFor(std::chrono::milliseconds(10), [&] { return probe.Connected(); });
    if (!connected) {
        bool refused = client.Type() == Net::SocketType::ERROR;
        std::fprintf(stderr, "net-probe: could not connect to %s:%u%s\n", options.host.c_str(),
                     options.port, refused ? " (the reason is logged above)" : " within 5 s");
        return 1;
    }

    // The size printed for this message is the payload's alone, as in the recv lines, so the two
    // can be compared.
    Proto::Ping ping;
    ping.set_index(1);
    ping.set_text(options.text);
    // Printed first, so that an answer's lines always come after it.
    std::printf("sent %u %zu\n", id, ping.ByteSizeLong());
    std::fflush(stdout);
    client.SendMessage(Net::PackMessage(id, ping));

    // Frames do not end this wait, only a closed connection does: with 2 seconds given, a frame
    // after 0.1 s still leaves the rest of the time for more.
    probe.WaitFor(std::chrono::duration<double>(options.seconds), [&] { return probe.Closed(); });
    client.Close();
    // One frame of any kind is enough for exit status 0, whether or not it was a Ping.
    if (probe.Frames() == 0) {
        std::fprintf(stderr, "net-probe: no frame arrived within %g s%s\n", options.seconds,
                     probe.Closed() ? "; the server closed the connection" : "");
        return 1;
    }
    return 0;
}
