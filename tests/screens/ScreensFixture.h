// Screens under test: a running scene with tweens in a fresh runtime, the game's resources and
// components, a fresh player record in a data folder of its own, and a plug-in that records what
// the screens ask of it.
#pragma once

#include "critter-tower/GameComponents.h"
#include "platform/Paths.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Preferences.h"
#include "rules/GameManager.h"
#include "rules/LocalDataManager.h"
#include "rules/SaveDataManager.h"
#include "screens/MainMenuView.h"
#include "services/AdControl.h"
#include "services/AndroidControl.h"
#include "services/RecordingPluginBridge.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

class ScreensTest : public platform::testing::TweenRuntimeTest {
protected:
    ScreensTest() {
        platform::SetResourceRoot(testing_support::kShippedResources);
        RegisterGameComponents(platform::ComponentRegistry::Global());
        auto bridge = std::make_unique<RecordingPluginBridge>();
        plugin = bridge.get();
        AndroidControl::Instance().SetBridge(std::move(bridge));
    }

    static UserInfo& User() { return *GameManager::Instance().m_UserInfo; }
    // The plug-in methods called so far with their first argument ("" without one), in order.
    std::vector<std::string> Calls(const std::string& method) const {
        std::vector<std::string> found;
        for (const PluginCall& call : plugin->Calls()) {
            if (call.method != method) continue;
            found.push_back(call.args.empty() ? "" : std::get<std::string>(call.args[0]));
        }
        return found;
    }
    // The plug-in's answer to the last request.
    static void AdWatched() { AndroidControl::Instance().CompleteCallback(); }
    static void AdClosed() { AndroidControl::Instance().CloseCallback(); }
    static void AdFailed() { AndroidControl::Instance().ErrorCallback(); }
    // The sky's resource path, "" for none.
    static std::string Sky() {
        auto& sky = platform::RenderSettings::Skybox();
        return sky ? sky->Path() : "";
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    const testing_support::TempFolder& folder = runtime.Data();
    RecordingPluginBridge* plugin = nullptr;  // owned by AndroidControl
};
