// A game server for tests and benchmarks on 127.0.0.1 and a free port, speaking the server frame
// layout. It takes one connection at a time on its own thread: Send writes to the current peer,
// Received() is everything peers have sent, ClosePeer hangs up (the next connect is taken).
//
//   LoopbackFrameServer server;
//   client.ConnectServer("127.0.0.1", server.Port());
//   server.WaitForPeer();
//   server.Send(LoopbackFrameServer::Frame(7, body));
#pragma once

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackFrameServer {
public:
    using Bytes = std::vector<std::uint8_t>;

    LoopbackFrameServer() : m_acceptor(m_io, {asio::ip::make_address("127.0.0.1"), 0}) {
        Accept();
        m_thread = std::thread([this] { m_io.run(); });
    }
    ~LoopbackFrameServer() {
        asio::post(m_io, [this] {
            asio::error_code ignored;
            m_acceptor.close(ignored);
            if (m_peer) m_peer->socket.close(ignored);
        });
        m_thread.join();
    }
    LoopbackFrameServer(const LoopbackFrameServer&) = delete;
    LoopbackFrameServer& operator=(const LoopbackFrameServer&) = delete;

    // [2 bytes 0][2-byte length L][4 bytes 0][1 byte 0][2-byte id][L body], big-endian.
    static constexpr std::size_t kHeaderSize = 11;
    static Bytes Frame(std::uint16_t id, std::span<const std::uint8_t> body) {
        // Sized once: GCC 12 at -O3 falsely sees an insert after a braced header run out of bounds.
        Bytes frame(kHeaderSize + body.size(), 0);
        frame[2] = static_cast<std::uint8_t>(body.size() >> 8);
        frame[3] = static_cast<std::uint8_t>(body.size());
        frame[9] = static_cast<std::uint8_t>(id >> 8);
        frame[10] = static_cast<std::uint8_t>(id);
        std::copy(body.begin(), body.end(), frame.begin() + kHeaderSize);
        return frame;
    }
    static Bytes Frame(std::uint16_t id, std::string_view body) {
        return Frame(id,
                     std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
    }

    std::uint16_t Port() const { return m_acceptor.local_endpoint().port(); }

    // Waits (up to 10 s of real time) until `count` connections have been taken in all.
    bool WaitForPeer(int count = 1) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10),
                                  [&] { return m_accepted >= count; });
    }
    int Accepted() const {
        std::lock_guard lock(m_mutex);
        return m_accepted;
    }
    // Waits (up to 10 s) until at least `count` bytes have arrived; answers what has.
    Bytes WaitForBytes(std::size_t count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10),
                           [&] { return m_received.size() >= count; });
        return m_received;
    }
    Bytes Received() const {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

    // Writes to the current peer, in order; each call is one write.
    void Send(Bytes bytes) {
        asio::post(m_io, [this, bytes = std::make_shared<Bytes>(std::move(bytes))] {
            asio::error_code ignored;  // a peer that has gone just misses it
            if (m_peer) asio::write(m_peer->socket, asio::buffer(*bytes), ignored);
        });
    }
    // Closes the current peer's connection.
    void ClosePeer() {
        asio::post(m_io, [this] {
            asio::error_code ignored;
            if (m_peer) m_peer->socket.close(ignored);
        });
    }

private:
    struct Peer {
        explicit Peer(asio::ip::tcp::socket s) : socket(std::move(s)) {}
        asio::ip::tcp::socket socket;
        std::array<std::uint8_t, 65536> chunk{};
    };

    void Accept() {
        m_acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket peer) {
            if (error) return;
            m_peer = std::make_shared<Peer>(std::move(peer));
            {
                std::lock_guard lock(m_mutex);
                ++m_accepted;
            }
            m_changed.notify_all();
            Read(m_peer);
            Accept();
        });
    }
    void Read(std::shared_ptr<Peer> peer) {
        peer->socket.async_read_some(
            asio::buffer(peer->chunk),
            [this, peer](const asio::error_code& error, std::size_t count) {
                if (error) return;
                {
                    std::lock_guard lock(m_mutex);
                    m_received.insert(m_received.end(), peer->chunk.begin(),
                                      peer->chunk.begin() + count);
                }
                m_changed.notify_all();
                Read(peer);
            });
    }

    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    std::shared_ptr<Peer> m_peer;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_accepted = 0;
    Bytes m_received;
};

}  // namespace testing_support
