// A running scene in a fresh runtime with the message manager in it, the game server setting
// pointed at a loopback test server, Ping registered both ways under kPingId, and a recorder for
// the tips popup.
#pragma once

#include "net/proto/Ping.pb.h"
#include "net/transport/NetManager.h"
#include "net/transport/NetworkMsgManager.h"
#include "net/transport/ProtoDic.h"
#include "net/transport/TipsPopup.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/storage/Settings.h"

#include "support/LoopbackFrameServer.h"
#include "support/RuntimeFixture.h"

#include <string>
#include <vector>

namespace net_testing {

constexpr std::uint16_t kPingId = 300;

inline Net::ProtoObject MakePing(std::int64_t index, const std::string& text) {
    auto ping = std::make_shared<Proto::Ping>();
    ping->set_index(index);
    ping->set_text(text);
    return ping;
}

class NetTest : public platform::testing::RuntimeTest {
protected:
    NetTest() {
        Proto::ProtoDic::AddRecProto(kPingId, Proto::Ping());
        Proto::ProtoDic::AddSendProto(kPingId, Proto::Ping());
        UseServerPort(server.Port());
        Net::Hooks::Installed().tipsPopup = [this](std::string_view text, Net::PopupCallback,
                                                   Net::PopupCallback) { tips.emplace_back(text); };
        manager = &Make("Network").AddComponent<Net::NetworkMsgManager>();
    }
    // Before the server stops: the connection closes while its peer is still there.
    ~NetTest() override { testing_support::ResetLayerUnderTest(); }

    static void UseServerPort(std::uint16_t port) {
        platform::Settings::SetCurrent(platform::Settings(
            nlohmann::json{{"socket_address", "127.0.0.1"}, {"socket_port", port}}));
    }
    static Net::NetManager& net() { return Net::NetManager::Instance(); }

    // Starts the connection and frames until the connect reaction has run and the server has
    // taken `peers` connections in all.
    void Connect(int peers = 1) {
        manager->m_ReconnectTime = -1;  // the connect reaction's Reset puts 0 back
        manager->checkInit();
        ASSERT_TRUE(FramesUntil([&] { return manager->m_ReconnectTime == 0; }));
        ASSERT_TRUE(net().IsConnected());
        ASSERT_TRUE(server.WaitForPeer(peers));
    }

    testing_support::LoopbackFrameServer server;
    Net::NetworkMsgManager* manager = nullptr;
    std::vector<std::string> tips;
};

}  // namespace net_testing
