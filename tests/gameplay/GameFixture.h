// The whole game, headless, in a fresh runtime: the "MainGame" scene of the shipped resources,
// played from a level started at once, with a scripted player and the plug-in acting as off the
// device (rewarded ads count as watched) while recording what the game asked of it.
#pragma once

#include "critter-tower/GameComponents.h"
#include "critter-tower/GameSetup.h"
#include "critter-tower/QuickStart.h"
#include "engine/audio/AudioController.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "gamescreen/ScreenLinks.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/run/InputScript.h"
#include "platform/run/Scheduler.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/storage/JsonRecord.h"
#include "platform/tween/TweenPhase.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playfield/BallView.h"
#include "playfield/PlayfieldScreen.h"
#include "rules/RulesFixture.h"
#include "screens/GameScreen.h"
#include "screens/MainMenuView.h"
#include "services/AndroidControl.h"
#include "services/PluginBridge.h"

#include <memory>
#include <string>
#include <vector>

// Off the device, as the desktop game runs, and recording each call.
class OffDeviceBridge : public PluginBridge {
public:
    void Call(std::string_view method, const PluginArgs& args,
              const std::function<void()>& offDevice) override {
        m_calls.push_back({std::string(method), args});
        if (offDevice) offDevice();
    }
    // The arguments of each call of the method, in order.
    std::vector<PluginArgs> CallsOf(std::string_view method) const {
        std::vector<PluginArgs> found;
        for (const auto& [name, args] : m_calls)
            if (name == method) found.push_back(args);
        return found;
    }

private:
    std::vector<std::pair<std::string, PluginArgs>> m_calls;
};

struct GameTest : RulesFixture {
    static constexpr float kDt = 0.01f;

    platform::ScriptedInput input;
    platform::FrameLoop loop{&input};
    OffDeviceBridge* plugin = nullptr;  // owned by AndroidControl
    MainGameView* screen = nullptr;

    void SetUp() override {
        RulesFixture::SetUp();
        SetUpGame(
            {.resourceRoot = testing_support::kShippedResources, .dataFolder = folder.Path()});
        platform::InstallFrameHooks(loop);
        auto bridge = std::make_unique<OffDeviceBridge>();
        plugin = bridge.get();
        AndroidControl::Instance().SetBridge(std::move(bridge));
    }

    // The scene's first frame, then the level in play as --start-level starts it. The first ball
    // comes 0.5 s later.
    void StartLevel(int level) {
        ASSERT_TRUE(platform::SceneLoading::Load("MainGame"));
        Frame();
        ASSERT_TRUE(StartLevelNow(level));
        screen = GameScreen();
        ASSERT_TRUE(screen);
    }
    // StartLevel, then until the first ball is loaded and the HUD has slid in (1 s).
    void PlayLevel(int level) {
        StartLevel(level);
        Run(1.1f);
        ASSERT_TRUE(screen->m_isStartGame);
    }

    // A scripted player; its times count from now.
    void Script(const std::string& text) {
        auto script = platform::ParseInputScript(text, kDt, platform::Input::ScreenSize());
        ASSERT_TRUE(script.Ok()) << script.Error();
        platform::QueueScript(script.Value(), input);
    }

    void Frame() { loop.Tick(kDt); }
    void Run(float seconds) {
        int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    // Frames until done() holds, at most seconds long; whether it came.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static GameManager& Game() { return GameManager::Instance(); }
    static UserInfo& User() { return *Game().m_UserInfo; }
    // The record as stored now.
    static UserInfo Stored() {
        SaveDataManager::Data stored;
        EXPECT_TRUE(platform::ReadJsonRecord(Prefs().GetString("SaveData", ""), stored).Ok());
        return stored.UserData;
    }
    // The record stored before the level starts, as a returning player's.
    static void StoreRecord(const UserInfo& user) {
        SaveDataManager::Data data;
        data.UserData = user;
        Prefs().SetString("SaveData", platform::WriteJsonRecord(data));
        DeposeManagers();
    }

    // On screen: the part and all its parents active.
    template <class T>
    static bool Shown(const platform::Ref<T>& part) {
        platform::GameObject* object = hud::ObjectOf(part.Get());
        return object && object->ActiveInHierarchy();
    }
    static std::string TextOf(const platform::Ref<platform::Text>& text) {
        return text ? text->m_text : "<none>";
    }
    // Canvas positions of the HUD's controls.
    static constexpr const char* kBomb = "-270 -440";
    static constexpr const char* kColourBall = "270 -440";
    static constexpr const char* kSwap = "160 -450";
    static constexpr const char* kBack = "-300 580";
    static constexpr const char* kSky = "-360 640";  // a shot over the tower
    // Taps the canvas position now.
    void Tap(const std::string& at) { Script("at 0 tap " + at); }

    // The clips playing now, by name.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& sound : Engine::AudioController::Instance().PlayerList())
            if (sound) names.push_back(sound->Name());
        return names;
    }

    BallView* Loaded() const { return BallOf(screen->m_ballNow.Get()); }
    int Flying() const { return screen->m_ballRunBg->ChildCount(); }
};
