// An HTTP server on 127.0.0.1 and a free port for tests of anything that fetches. Register
// cpp-httplib handlers on Routes() (or the Serve shortcut), then Start(); it answers on its own
// thread until it is destroyed, and counts the requests per path.
//
//   LoopbackHttpServer server;
//   server.Serve("/a.txt", "hello");
//   server.Start();
//   auto request = platform::WebRequest::Get(server.Url("/a.txt"));
#pragma once

#include <httplib.h>
#include <sys/socket.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        m_server.set_socket_options([this](int socket) {
            int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            m_socket = socket;
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0) std::abort();
        // The library listens with a queue of 5: a burst of requests (the picture cache asks for
        // 60 at once) would have its handshakes dropped and retried seconds later on a loaded
        // machine, past the clients' time-outs.
        ::listen(m_socket, 128);
        // One request per connection: a kept-alive connection would hold stop() for seconds.
        m_server.set_keep_alive_max_count(1);
        m_server.set_logger([this](const httplib::Request& request, const httplib::Response&) {
            std::lock_guard lock(m_mutex);
            ++m_hits[request.path];
        });
    }
    ~LoopbackHttpServer() {
        if (!m_thread.joinable()) return;
        m_server.stop();
        m_thread.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Handlers may only be added before Start.
    httplib::Server& Routes() { return m_server; }
    void Serve(const std::string& path, std::string body,
               std::string contentType = "application/octet-stream") {
        m_server.Get(path, [body = std::move(body), contentType = std::move(contentType)](
                               const httplib::Request&, httplib::Response& response) {
            response.set_content(body, contentType);
        });
    }

    void Start() {
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so wait for it.
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    int Port() const { return m_port; }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }
    // Answered requests for a path (query not included).
    int Hits(const std::string& path) const {
        std::lock_guard lock(m_mutex);
        auto found = m_hits.find(path);
        return found == m_hits.end() ? 0 : found->second;
    }

private:
    httplib::Server m_server;
    int m_socket = -1;  // the listening socket, owned by m_server
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_hits;
};

}  // namespace testing_support
