/*
 * Drives web requests against local servers and files and checks their results, errors, limits and
 * timing. The fixture serves routes from another thread while the test advances frames; a request
 * takes in its data and becomes done during those frames, so tests wait through FramesUntil or
 * Fetched instead of sleeping. Raw socket helpers stand in for servers that refuse, stay silent or
 * trickle. Settings are overridden for a scope, and have to be in place before the request they
 * are meant to govern.
 */
#include "platform/storage/Settings.h"
#include "platform/web/WebRequest.h"
#include "platform/web/detail/RequestRules.h"
#include "support/LoopbackHttpServer.h"
#include "support/RuntimeFixture.h"
#include "support/ScopedSettings.h"
#include "support/TempFolder.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <thread>

using namespace platform;
using namespace platform::testing;
using testing_support::LoopbackHttpServer;
using testing_support::ScopedSettings;
using testing_support::TempFolder;

namespace {

// The i / 251 term shifts the sequence as it goes on, as i * 131 alone would repeat every 256
// bytes. Index 0 gives 0, but index 256 gives 1, so a block that is lost, doubled or swapped in
// transfer shows up in a comparison.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
    return bytes;
}

// A loopback port that was free a moment ago and that nothing listens on.
int ClosedPort() {
    // The address asks for port 0, which makes the kernel pick a free one, and getsockname reads
    // back which it was. The socket never listens and is closed again, so a connection to that
    // port is refused.
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

// A loopback listener that never accepts: the kernel completes up to `backlog` + 1 handshakes and
// leaves the connections unanswered, and drops the handshakes after those.
struct SilentListener {
    explicit SilentListener(int backlog) {
        // The `::` is needed here: inside this struct the plain name `socket` means the member,
        // which hides the system function.
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket, backlog);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentListener() {
        for (int client : clients)
            ::close(client);
        ::close(socket);
    }
    // Connections of our own that fill the queue, so that the next handshake hangs.
    void FillQueue(int count) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        for (int i = 0; i < count; ++i) {
            // Non-blocking, so that connect returns at once even when its handshake is dropped; a
            // blocking one would hang this helper instead of the request under test. The clients
            // stay open until the destructor so that they keep their places in the queue.
            int client = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
            clients.push_back(client);
        }
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/x"; }

    int socket = -1;
    int port = 0;
    std::vector<int> clients;
};

// A loopback server that answers one request with a 1000-byte header promise and then one byte a
// second.
struct TricklingServer {
    // The thread starts in the constructor's body, when the listener and the stop flag are already
    // initialised, as it uses both straight away.
    TricklingServer() : listener(4) {
        thread = std::thread([this] {
            pollfd waiting{listener.socket, POLLIN, 0};
            // Waits in steps of 20 ms rather than blocking in accept, so that the destructor can
            // end the thread even if no client ever connects.
            while (!stop && ::poll(&waiting, 1, 20) == 0) {
            }
            if (stop) return;
            int client = ::accept(listener.socket, nullptr, nullptr);
            char request[4096];
            (void)::recv(client, request, sizeof request, 0);
            std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
            (void)::send(client, head.data(), head.size(), MSG_NOSIGNAL);
            for (int tick = 0; !stop; ++tick) {
                // Every 50th tick of 20 ms sends a byte, about one a second, the first at once.
                // The client may have timed out and closed by then; MSG_NOSIGNAL makes such a send
                // return an error instead of raising SIGPIPE, which would end the test program.
                if (tick % 50 == 0) (void)::send(client, "x", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ::close(client);
        });
    }
    // The flag has to be set before the join, or the join would wait forever. Members are
    // destroyed only after this body, so the listener's socket outlives the thread that polls it.
    ~TricklingServer() {
        stop = true;
        thread.join();
    }

    SilentListener listener;
    std::atomic<bool> stop = false;
    std::thread thread;
};

// A gate that a server handler waits at until the test opens it.
struct Gate {
    // The mutex guards `open`, which never goes back to false. A handler that arrives after Open
    // therefore passes straight through, and one that waits checks the flag again on each wake-up,
    // so a spurious one does not let it out.
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return open; });
    }
};

class WebRequests : public RuntimeTest {
protected:
    WebRequests() {
        server.Serve("/small.txt", "hello", "text/plain");
        server.Serve("/big.bin", Pattern(4 << 20));
        server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such thing", "text/plain");
        });
        // /status/N answers with status N.
        server.Routes().Get(R"(/status/(\d+))",
                            [](const httplib::Request& request, httplib::Response& response) {
                                response.status = std::stoi(request.matches[1]);
                                response.set_content("status body", "text/plain");
                            });
        // Answers with the token header, a bar and the body, so that one comparison covers both
        // what was sent as a header and what was sent as the body.
        server.Routes().Post(
            "/echo", [](const httplib::Request& request, httplib::Response& response) {
                response.set_content(request.get_header_value("X-Token") + "|" + request.body,
                                     "text/plain");
            });
        server.Routes().Get("/to-file", [this](const httplib::Request&, httplib::Response& r) {
            r.set_redirect("file://" + (folder.Path() / "secret.txt").string());
        });
        server.Routes().Get("/to-small", [](const httplib::Request&, httplib::Response& r) {
            r.set_redirect("/small.txt");
        });
        // /hop/N sends the client N redirects before /small.txt.
        server.Routes().Get(
            R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                // /hop/3 leads to /hop/2, then /hop/1, then /small.txt: three redirects for N = 3.
                int left = std::stoi(request.matches[1]);
                response.set_redirect(left > 1 ? "/hop/" + std::to_string(left - 1) : "/small.txt");
            });
        server.Routes().Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](std::size_t offset, httplib::DataSink& sink) {
                                                      // Called at offsets 0 and 6, it writes six bytes
                                                      // each time, and at 12 it ends the body. The client
                                                      // gets 12 bytes with no length announced beforehand.
                                                      if (offset < 12) {
                                                          sink.write("abcdef", 6);
                                                      } else {
                                                          sink.done();
                                                      }
                                                      return true;
                                                  });
        });
        // Half of 1000 bytes, then the rest once the gate opens.
        server.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(
                1000, "application/octet-stream",
                [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The first call, at offset 0, sends its 500 bytes freely. The second, at
                    // offset 500, is held here, so a test can look at a half-finished download for
                    // as long as it likes.
                    if (offset >= 500) gate.Wait();
                    sink.write(std::string(500, 'x').data(), 500);
                    return true;
                });
        });
        server.Start();
        folder.Write("secret.txt", "local");
        folder.Write("plain.bin", Pattern(300000));
    }
    // Runs before any member is destroyed, so a /slow handler still held at the gate can finish.
    // After that the members go in reverse order, the server first, ahead of the folder and gate
    // that its handlers use.
    ~WebRequests() override { gate.Open(); }

    // Runs frames until the request is done, whether it succeeded or failed, and hands it back for
    // further checks. The check is an EXPECT because gtest's ASSERT macros return without a value
    // and cannot be used in a function that returns one.
    std::shared_ptr<WebRequest> Fetched(std::shared_ptr<WebRequest> request) {
        EXPECT_TRUE(FramesUntil([&] { return request->isDone(); })) << request->url();
        return request;
    }
    // emplace destroys the previous override before it builds the new one, so successive limits
    // replace each other instead of nesting.
    void LimitTo(long long bytes) { limit.emplace(nlohmann::json{{"download_max_bytes", bytes}}); }

    std::optional<ScopedSettings> limit;
    Gate gate;
    TempFolder folder;
    LoopbackHttpServer server;
};

// Each limit's own setting, its default when the setting is missing or below 1.
TEST(WebRequestSettings, EachLimitHasItsSettingAndADefault) {
    using web_detail::TimeOuts;
    struct Case {
        nlohmann::json settings;
        TimeOuts timeOuts;
        std::size_t maxBytes;
    };
    // The fields are the connect timeout in ms, the low-speed bytes, the low-speed seconds and the
    // total timeout in ms. The case with 1 to 5 gives each setting a different value, so two that
    // were mixed up would be noticed; LONG_MAX shows that no upper bound is applied.
    const TimeOuts defaults{15000, 64, 30, 300000};
    const Case cases[] = {
        {nlohmann::json::object(), defaults, 64u << 20},
        {{{"web_connect_timeout_ms", 1},
          {"web_low_speed_bytes", 2},
          {"web_low_speed_seconds", 3},
          {"web_total_timeout_ms", 4},
          {"download_max_bytes", 5}},
         {1, 2, 3, 4},
         5},
        {{{"web_connect_timeout_ms", 0},
          {"web_low_speed_bytes", 0},
          {"web_low_speed_seconds", 0},
          {"web_total_timeout_ms", 0},
          {"download_max_bytes", 0}},
         defaults,
         64u << 20},
        {{{"web_connect_timeout_ms", LONG_MAX},
          {"web_low_speed_bytes", LONG_MAX},
          {"web_low_speed_seconds", LONG_MAX},
          {"web_total_timeout_ms", LONG_MAX},
          {"download_max_bytes", LONG_MAX}},
         {LONG_MAX, LONG_MAX, LONG_MAX, LONG_MAX},
         std::size_t(LONG_MAX)},
        {{{"web_connect_timeout_ms", -1},
          {"web_low_speed_bytes", -2},
          {"web_low_speed_seconds", -3},
          {"web_total_timeout_ms", -4},
          {"download_max_bytes", -5}},
         defaults,
         64u << 20},
    };
    for (const Case& c : cases) {
        ScopedSettings settings(c.settings);
        EXPECT_EQ(web_detail::CurrentTimeOuts(), c.timeOuts) << c.settings.dump();
        EXPECT_EQ(web_detail::MaxBytes(), c.maxBytes) << c.settings.dump();
    }
}

TEST_F(WebRequests, FetchesHttpAndFileUrlsWhole) {
    struct Case {
        std::string url;
        std::string body;
        long code;
    };
    // A file URL has no HTTP status, so its code is 0. The redirected request reports the 200 of
    // the final response, not the status of the redirect.
    const Case cases[] = {
        {server.Url("/small.txt"), "hello", 200},
        {server.Url("/big.bin"), Pattern(4 << 20), 200},
        {server.Url("/to-small"), "hello", 200},
        {"file://" + (folder.Path() / "plain.bin").string(), Pattern(300000), 0},
    };
    for (const Case& c : cases) {
        auto request = Fetched(WebRequest::Get(c.url));
        EXPECT_EQ(request->error(), "") << c.url;
        EXPECT_FALSE(request->failed()) << c.url;
        EXPECT_EQ(request->responseCode(), c.code) << c.url;
        EXPECT_EQ(request->progress(), 1.0f) << c.url;
        // Compared inside EXPECT_TRUE so that a mismatch prints the byte count and not two bodies
        // of up to 4 MiB.
        EXPECT_TRUE(request->text() == c.body) << c.url << ": " << request->bytes().size();
    }
}

TEST_F(WebRequests, PostsItsBodyAndHeaders) {
    auto request =
        Fetched(WebRequest::Post(server.Url("/echo"), R"({"a":1})",
                                 {{"X-Token", "t-42"}, {"Content-Type", "application/json"}}));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), R"(t-42|{"a":1})");
    // The length is given because a string built from the literal alone would stop at the NUL and
    // hold just "a".
    const std::string binary("a\0b\xFF", 4);
    auto bytes = Fetched(WebRequest::Post(server.Url("/echo"), binary, {{"X-Token", "bin"}}));
    EXPECT_EQ(bytes->text(), "bin|" + binary) << "a body is sent whole, NUL bytes too";
}

TEST_F(WebRequests, AFileUrlIsDecodedIntoItsPath) {
    // The name holds a real space and a real percent sign, which the URL must write as %20 and
    // %25. A path used without decoding would name a file that does not exist.
    folder.Write("with space%.txt", "spaced");
    auto request =
        Fetched(WebRequest::Get("file://" + (folder.Path() / "with%20space%25.txt").string()));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "spaced");
}

TEST_F(WebRequests, FailuresAreDoneWithTheirReason) {
    int closedPort = ClosedPort();
    struct Case {
        std::string url;
        WebHeaders headers;
        std::string error;  // the start of error()
        bool doneAtOnce;
    };
    // The upper-case HTTPS case fails only on connecting, which shows that the scheme is matched
    // without regard to case. A redirect to a file URL is refused even though a file URL asked for
    // directly is allowed. The line break in the last header value would start a second header,
    // X-B.
    const Case cases[] = {
        {server.Url("/missing"), {}, "HTTP/1.1 404 Not Found", false},
        {"file://" + (folder.Path() / "absent.bin").string(), {}, "Couldn't open file", false},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", {}, "Failed to connect", false},
        {"HTTPS://127.0.0.1:" + std::to_string(closedPort) + "/x", {}, "Failed to connect", false},
        {server.Url("/to-file"), {}, "Protocol \"file\" not supported", false},
        {"ftp://127.0.0.1/x", {}, "unsupported URL (needs http://, https:// or file://)", true},
        {"assets/bundle.u3d", {}, "unsupported URL", true},
        {server.Url("/small.txt"), {{"X-A", "1\r\nX-B: 2"}}, "header refused", true},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Send({.url = c.url, .headers = c.headers, .body = {}});
        // Checked before any frame has run: a request refused for its URL or header is done as
        // soon as Send returns, while the others need frames to find out that they fail.
        EXPECT_EQ(request->isDone(), c.doneAtOnce) << c.url;
        Fetched(request);
        EXPECT_TRUE(request->failed()) << c.url;
        EXPECT_THAT(request->error(), ::testing::StartsWith(c.error)) << c.url;
    }
    auto missing = Fetched(WebRequest::Get(server.Url("/missing")));
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->text(), "no such thing");  // an error body is still readable
    EXPECT_EQ(server.Hits("/small.txt"), 0);      // the refused header never went out
}

TEST_F(WebRequests, AStatusFrom400OnFailsWithItsStatusLineAndKeepsTheBody) {
    struct Case {
        int status;
        std::string error;
    };
    // 399 and 400 sit on either side of the boundary. The body is expected in both groups, so
    // failing must not discard what was received.
    const Case cases[] = {
        {200, ""},
        {226, ""},
        {399, ""},
        {400, "HTTP/1.1 400 Bad Request"},
        {500, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        auto request = Fetched(WebRequest::Get(server.Url("/status/" + std::to_string(c.status))));
        EXPECT_EQ(request->error(), c.error) << c.status;
        EXPECT_EQ(request->failed(), !c.error.empty()) << c.status;
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->text(), "status body") << c.status;
    }
}

TEST_F(WebRequests, TenRedirectsAreFollowedAndTheEleventhFails) {
    // /hop/10 uses up all ten redirects, the last of them to /small.txt. /hop/11 would need an
    // eleventh to get there, so the single hit on /small.txt at the end comes from the first
    // request alone.
    auto ten = Fetched(WebRequest::Get(server.Url("/hop/10")));
    EXPECT_EQ(ten->error(), "");
    EXPECT_EQ(ten->text(), "hello");
    auto eleven = Fetched(WebRequest::Get(server.Url("/hop/11")));
    EXPECT_TRUE(eleven->failed());
    EXPECT_THAT(eleven->error(), ::testing::StartsWith("Maximum (10) redirects followed"));
    EXPECT_EQ(server.Hits("/small.txt"), 1);
}

TEST_F(WebRequests, TheSizeLimitSettingBoundsEveryResponse) {
    struct Case {
        long long limit;
        std::string path;  // "/small.txt" announces 5 bytes, "/chunked" sends 12 unannounced
        bool passes;
    };
    // The limit itself is still allowed: 5 bytes pass a limit of 5 and fail a limit of 4. The
    // chunked pair needs the received bytes to be counted, as no announced length can be compared
    // there.
    const Case cases[] = {
        {5, "/small.txt", true},
        {4, "/small.txt", false},
        {12, "/chunked", true},
        {11, "/chunked", false},
    };
    for (const Case& c : cases) {
        LimitTo(c.limit);
        auto request = Fetched(WebRequest::Get(server.Url(c.path)));
        EXPECT_EQ(request->failed(), !c.passes) << c.path << " limit " << c.limit;
        if (!c.passes) {
            EXPECT_EQ(request->error(), "response larger than " + std::to_string(c.limit) +
                                            " bytes (setting download_max_bytes)");
        }
    }
    // secret.txt holds the 5 bytes of "local", one more than this limit, so file URLs are bounded
    // too.
    LimitTo(4);
    auto file = Fetched(WebRequest::Get("file://" + (folder.Path() / "secret.txt").string()));
    EXPECT_TRUE(file->failed());
}

TEST_F(WebRequests, ProgressFollowsTheAnnouncedLengthAndAbortEndsAtOnce) {
    auto request = WebRequest::Get(server.Url("/slow"));
    EXPECT_EQ(request->progress(), 0.0f);
    // The gate is still shut, so the download rests at 500 of its 1000 bytes and the progress of
    // 0.5 cannot move on before it is checked.
    ASSERT_TRUE(FramesUntil([&] { return request->bytes().size() == 500; }));
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 0.5f);

    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(request->bytes().size(), 500u);
    // Abort keeps the bytes that have arrived; Dispose is what releases them. The error survives
    // both.
    request->Dispose();
    EXPECT_TRUE(request->bytes().empty());
    Frames(3);  // the loop no longer knows it
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequests, DroppingARunningRequestLeavesTheOthersRunning) {
    auto dropped = WebRequest::Get(server.Url("/slow"));
    auto kept = WebRequest::Get(server.Url("/small.txt"));
    // Waits until the request is midway, with the rest of its body held at the gate, so that the
    // reset below drops a transfer that is really running.
    ASSERT_TRUE(FramesUntil([&] { return dropped->bytes().size() == 500; }));
    dropped.reset();
    Fetched(kept);
    EXPECT_EQ(kept->text(), "hello");
}

TEST_F(WebRequests, ATaskAwaitsARequestAndResumesInTheFrameItIsDone) {
    Component& host = Make("host").AddComponent<Recorder>(&journal, "h");
    std::string seen;
    auto request = WebRequest::Get(server.Url("/small.txt"));
    // The request and the string are passed as parameters, which the coroutine keeps in its own
    // frame. Captures would belong to the temporary lambda, which is gone at the end of this
    // statement while the task is still waiting.
    host.StartCoroutine([](std::shared_ptr<WebRequest> r, std::string& out) -> Task {
        co_await r;
        out = r->text();
    }(request, seen));
    EXPECT_EQ(seen, "");
    ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
    // No frame runs between the loop above and this check, so the task must have resumed within
    // the frame that finished the request.
    EXPECT_EQ(seen, "hello");
}

TEST_F(WebRequests, ARequestThatStallsTimesOutWithTheSettingThatEndedIt) {
    const std::string slow =
        "timed out: under 100 bytes a second for 1 s (settings web_low_speed_bytes, "
        "web_low_speed_seconds)";
    // The total timeout is far too long to matter here, which leaves the connect and low-speed
    // limits to end the request. totalOnly turns this round: its low-speed window of 600 s cannot
    // pass before the total of 500 ms does.
    const nlohmann::json quick = {{"web_connect_timeout_ms", 300},
                                  {"web_low_speed_bytes", 100},
                                  {"web_low_speed_seconds", 1},
                                  {"web_total_timeout_ms", 600000}};
    nlohmann::json totalOnly = quick;
    totalOnly["web_low_speed_seconds"] = 600;
    totalOnly["web_total_timeout_ms"] = 500;
    // Two cases connect to this listener and nothing ever takes them off its queue, so it needs
    // room for both. The other listener has a backlog of 0 and is filled with 8 connections, so
    // that a request to it cannot complete its handshake.
    SilentListener silent(4);
    SilentListener full(0);
    full.FillQueue(8);
    TricklingServer trickle;
    struct Case {
        const char* name;
        nlohmann::json settings;
        std::string url;
        std::string error;
    };
    // The trickling case does receive data, but one byte a second is under the required 100, so
    // the limit has to look at the rate and not just at silence.
    const Case cases[] = {
        {"accepts and never answers", quick, silent.Url(), slow},
        {"one byte a second", quick, "http://127.0.0.1:" + std::to_string(trickle.listener.port),
         slow},
        {"never answers, total", totalOnly, silent.Url(),
         "timed out: not done within 500 ms (setting web_total_timeout_ms)"},
        {"never connects", quick, full.Url(),
         "timed out: no connection within 300 ms (setting web_connect_timeout_ms)"},
    };
    for (const Case& c : cases) {
        ScopedSettings settings(c.settings);
        auto request = Fetched(WebRequest::Get(c.url));
        EXPECT_TRUE(request->failed()) << c.name;
        EXPECT_EQ(request->error(), c.error) << c.name;
    }
}

TEST_F(WebRequests, AFrameTakesInAtMostSixtyFourReadsOf128KiB) {
    // 64 reads of 131072 bytes make 8388608 bytes. The body is three times that plus 12345, or
    // 25178169 bytes, which is still below the default download limit of 64 MiB.
    constexpr std::size_t kBudget = 64 * 128 * 1024;
    const std::string body = Pattern(3 * kBudget + 12345);
    folder.Write("huge.bin", body);
    LoopbackHttpServer huge;
    huge.Serve("/huge.bin", body);
    huge.Start();
    // Frames until the request is done, and the bytes each took in.
    auto perFrame = [&](const std::string& url) {
        auto request = WebRequest::Get(url);
        std::vector<std::size_t> taken;
        std::size_t before = 0;
        // The condition also does the measuring: each call records how far the body has grown
        // since the last one. It records before it looks at isDone, so the final part is counted
        // as well.
        EXPECT_TRUE(FramesUntil([&] {
            taken.push_back(request->bytes().size() - before);
            before = request->bytes().size();
            return request->isDone();
        }));
        EXPECT_EQ(request->error(), "") << url;
        EXPECT_TRUE(request->text() == body) << url;
        EXPECT_LE(*std::max_element(taken.begin(), taken.end()), kBudget) << url;
        return taken;
    };
    // Over HTTP only the upper bound is checked, because how much has arrived by a given frame
    // depends on the server and the socket.
    perFrame(huge.Url("/huge.bin"));
    // A file is there at once: every frame takes the whole budget until the rest.
    auto file = perFrame("file://" + (folder.Path() / "huge.bin").string());
    // Three frames take the full 8388608 bytes, and the remaining 12345 come in a smaller portion
    // that this count leaves out.
    EXPECT_EQ(std::count(file.begin(), file.end(), kBudget), 3);
}

// libcurl and the two dozen libraries it brings are loaded by the first request, not at start.
// Checked in a process of its own (the test program run again for this test alone), since the
// other tests of this program send requests.
TEST_F(WebRequests, LibcurlIsLoadedByTheFirstRequest) {
    // The threadsafe style starts the program afresh for the child. A child that was merely forked
    // would inherit a libcurl already loaded by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // RTLD_NOLOAD makes dlopen return a handle only if the library is already in the process, so
    // asking does not load it.
    auto loaded = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    // The child builds the fixture again and so has its own server. It exits with 0 only if
    // libcurl was absent before the request, present after it, and the body arrived; `atStart` has
    // to be read before Get is called.
    EXPECT_EXIT(
        {
            const bool atStart = loaded();
            auto request = Fetched(WebRequest::Get(server.Url("/small.txt")));
            std::exit(!atStart && loaded() && request->text() == "hello" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
