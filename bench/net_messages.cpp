// The message layer against its floors: frames from a loopback server through the client's
// receive path (read, cut, decode, post to the frame loop, queue, handler) against the same bytes
// read by a plain Asio read loop; an HTTP request envelope built and signed against the MD5 alone.
#include "net/codec/EncryptionAlgorithm.h"
#include "net/proto/Ping.pb.h"
#include "net/transport/HttpClient.h"
#include "net/transport/NetManager.h"
#include "net/transport/NetworkMsgManager.h"
#include "net/transport/ProtoDic.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/storage/Settings.h"

#include "support/FreshRuntime.h"
#include "support/LoopbackFrameServer.h"

#include <benchmark/benchmark.h>
#include <asio.hpp>

#include <chrono>
#include <thread>

namespace {

using testing_support::LoopbackFrameServer;

constexpr std::uint16_t kPingId = 300;
constexpr int kFrames = 4096;

// kFrames Ping frames of 22 bytes each, back to back.
const std::vector<std::uint8_t>& Batch() {
    static const std::vector<std::uint8_t> batch = [] {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < kFrames; ++i) {
            Proto::Ping ping;
            ping.set_index(i % 100);
            ping.set_text("critter");
            auto frame = LoopbackFrameServer::Frame(kPingId, ping.SerializeAsString());
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        return bytes;
    }();
    return batch;
}

void BM_PlainAsioRead(benchmark::State& state) {
    LoopbackFrameServer server;
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), server.Port()});
    socket.set_option(asio::ip::tcp::no_delay(true));
    server.WaitForPeer();
    std::vector<std::uint8_t> buffer(81920);
    for (auto _ : state) {
        server.Send(Batch());
        std::size_t received = 0;
        while (received < Batch().size())
            received += socket.read_some(asio::buffer(buffer));
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_PlainAsioRead)->Name("BM_ReceiveFrames/floor")->UseRealTime();

void BM_ClientReceive(benchmark::State& state) {
    LoopbackFrameServer server;
    testing_support::FreshRuntime runtime;  // after the server: the connection closes before it
    platform::Settings::SetCurrent(platform::Settings(
        nlohmann::json{{"socket_address", "127.0.0.1"}, {"socket_port", server.Port()}}));
    Proto::ProtoDic::AddRecProto(kPingId, Proto::Ping());
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Bench"));
    auto& manager = platform::SceneLoading::Active()
                        ->CreateObject({.name = "Network"})
                        .AddComponent<Net::NetworkMsgManager>();
    std::int64_t handled = 0;
    manager.RegParseFun([&](Net::ResponseMsgBase&) { ++handled; }, kPingId);
    manager.checkInit();
    server.WaitForPeer();
    while (!Net::NetManager::Instance().IsConnected())
        platform::MainThreadQueue::RunPending();

    for (auto _ : state) {
        server.Send(Batch());
        std::int64_t target = handled + kFrames;
        while (handled < target) {
            // A frame loop looks in now and then; spinning would measure lock contention.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            platform::MainThreadQueue::RunPending();
            // All that is queued, where the frame loop would take 19 every second frame.
            while (!manager.m_listRecMsg.empty()) {
                auto response = std::move(manager.m_listRecMsg.front());
                manager.m_listRecMsg.pop_front();
                manager.DistributedResponse(*response);
            }
            // The frame loop's network step: it sees the queue emptied and lets the socket read on.
            Net::NetManager::Instance().OnUpdate(manager);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_ClientReceive)->Name("BM_ReceiveFrames/ours")->UseRealTime();

// A payload of the size a game request carries.
const std::string kPayload =
    R"({"uid":1234567,"level":37,"score":98765,"skins":[1,2,4],"coins":250})";
constexpr const char* kSalt = "0123456789abcdefghijklmnopqrstuv";

void BM_UserMd5(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Net::EncryptionAlgorithm::UserMd5(kPayload + kSalt));
}
BENCHMARK(BM_UserMd5)->Name("BM_SignedEnvelope/floor");

void BM_RequestBody(benchmark::State& state) {
    platform::Settings::SetCurrent(platform::Settings(nlohmann::json{{"http_sign_salt", kSalt}}));
    for (auto _ : state)
        benchmark::DoNotOptimize(Net::HttpClient::RequestBody(kPayload, 2001));
    platform::Settings::SetCurrent(platform::Settings());
}
BENCHMARK(BM_RequestBody)->Name("BM_SignedEnvelope/ours");

}  // namespace
