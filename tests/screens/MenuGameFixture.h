// The whole game from start-up, headless: the start scene, then "MainGame" with its menu, played
// through scripted taps at canvas positions, with the plug-in acting as off the device (rewarded
// ads count as watched) while recording each call.
#pragma once

#include "engine/audio/AudioManager.h"
#include "gameplay/GameFixture.h"
#include "platform/render/RenderSettings.h"
#include "screens/FailView.h"
#include "screens/MainMenuView.h"
#include "screens/ShopView.h"
#include "screens/SkipView.h"
#include "screens/WinView.h"

#include <gmock/gmock.h>

// Where the panels' buttons sit on the canvas (see tools/make_screen_resources.py).
namespace tap {
inline constexpr glm::vec2 kPlay{0, -380};
inline constexpr glm::vec2 kSettings{-285, 560};
inline constexpr glm::vec2 kSound{-170, 400};
inline constexpr glm::vec2 kVibration{-280, 400};
inline constexpr glm::vec2 kSkies{285, 560};
inline constexpr glm::vec2 kSlotButton{0, -180};
inline constexpr glm::vec2 kShopBack{0, -420};
inline constexpr glm::vec2 kWinReward{0, -70};
inline constexpr glm::vec2 kWinNext{0, -200};
inline constexpr glm::vec2 kFailSave{0, -40};
inline constexpr glm::vec2 kFailNo{0, -170};
inline constexpr glm::vec2 kFailReward{0, -40};
inline constexpr glm::vec2 kFailClose{0, -170};
inline constexpr glm::vec2 kFailRetry{0, -280};
}  // namespace tap

struct MenuGameTest : GameTest {
    static constexpr float kWinScreenAt = 2.0f;

    // Launch: the start scene, until the menu of "MainGame" has shown itself.
    void Launch() {
        ASSERT_TRUE(platform::SceneLoading::Load("Start"));
        ASSERT_TRUE(
            RunUntil([] { return platform::SceneLoading::Active()->Name() == "MainGame"; }, 3.0f));
        Frame();  // the menu's first frame
        menu = MainMenuView::m_this.Get();
        ASSERT_TRUE(menu);
        screen = GameScreen();
        ASSERT_TRUE(screen);
    }
    // Taps a canvas position, then lets the press take effect.
    void Tap(glm::vec2 at) {
        Script("frame 0 tap " + std::to_string(at.x) + " " + std::to_string(at.y));
        Run(0.03f);
    }
    // From the menu into play, with the first ball loaded.
    void Play() {
        Tap(tap::kPlay);
        Run(0.6f);
        ASSERT_TRUE(screen->m_isStartGame);
    }
    // Frees every animal the level asks for, as the shots would.
    void FreeEveryTarget() {
        for (int colour = 0; colour < MainGameView::kColours; ++colour)
            while (!screen->m_isEnd && screen->m_aniNum[colour] < screen->m_aniNumMax[colour])
                screen->breakTrap(colour);
    }
    // Won, and the win screen up.
    void Win() {
        FreeEveryTarget();
        ASSERT_TRUE(screen->m_isEnd);
        Run(kWinScreenAt + 0.05f);
        ASSERT_TRUE(WinPanel().GetGameObject().ActiveSelf());
    }
    // Lost, and the fail screen up in its revive phase.
    void Lose() {
        screen->endGameView(false);
        Frame();
        ASSERT_TRUE(FailPanel().GetGameObject().ActiveSelf());
    }
    WinView& WinPanel() {
        return *platform::SceneLoading::Active()->Find("Canvas/WinView")->GetComponent<WinView>();
    }
    FailView& FailPanel() {
        return *platform::SceneLoading::Active()->Find("Canvas/FailView")->GetComponent<FailView>();
    }
    static bool Active(const char* path) {
        platform::GameObject* found = platform::SceneLoading::Active()->Find(path);
        return found && found->ActiveInHierarchy();
    }
    // The first argument of each call of the plug-in method ("" for none).
    std::vector<std::string> Sent(std::string_view method) const {
        std::vector<std::string> found;
        for (const PluginArgs& args : plugin->CallsOf(method))
            found.push_back(args.empty() ? "" : std::get<std::string>(args[0]));
        return found;
    }
    static std::string Sky() {
        auto& sky = platform::RenderSettings::Skybox();
        return sky ? sky->Path() : "";
    }

    MainMenuView* menu = nullptr;
};
