// The main menu, and the hub through which the rest of the game reaches the menu and the game
// screen. It shows the best score, the start button, the settings (sound, vibration), the shop and
// rating buttons and two clouds; it plays the menu music, sets the sky for the selected skin,
// shows the new-skin banner and passes the Back key to the plug-in. The top buttons, clouds and
// banner stay on screen during play (slid away), so they live beside the menu panel.
#pragma once

#include "gamescreen/ScreenLinks.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

#include <string>

namespace platform {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

class LoadingView;
class MainGameView;
class ShopView;
class SkipView;

class MainMenuView : public MenuScreen {
public:
    static constexpr const char* kReturnAd = "2";
    static constexpr float kButtonSlide = 0.5f;
    static constexpr float kCloudSlide = 1.0f;
    static constexpr float kBannerIn = 0.5f;
    static constexpr float kBannerStay = 2.0f;
    static constexpr float kBannerShownX = -8.0f;
    static constexpr float kBannerHiddenX = -413.0f;

    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override;

    // The menu of the running scene; reads as null before it is set and once the menu is gone.
    static platform::Ref<MainMenuView> m_this;
    // True until the menu has first been shown and whenever no level has started yet.
    static inline bool m_isFirst = true;

    // Rebuilds the menu and prepares the next level behind it; the first time it also sets the sky
    // and the music. Later returns slide the buttons back, and every second one shows an
    // interstitial unless isAd.
    void initView(bool isAd) override;
    void levelStarted() override { m_isFirst = false; }
    // Builds the next level and starts it (the win screen's way on).
    void nextMiss();
    void showSkip();
    // Sets the scene's sky for the selected skin; an index that is no skin leaves the sky as it is.
    static void changeView();
    // Slides in the banner for skin ind with the count of owned skins, and out again 2 s later.
    void unlockView(int ind);
    void readyAd() { m_isCatchAd = true; }

    void clickSysBtn();
    void clickSharkBtn();
    void clickSoundBtn();
    void clickStartMissGame();
    void clickShopView();
    void skipMarket();

    // The game screen of the same scene; reads as null once the screen is gone.
    platform::Ref<MainGameView> m_MainGameView;
    platform::Ref<ShopView> m_ShopView;
    platform::Ref<platform::GameObject> m_PublicView;
    platform::Ref<LoadingView> m_LoadingView;
    platform::Ref<SkipView> m_skipView;
    platform::Ref<platform::GameObject> m_sharkOffBtn, m_soundOffBtn;  // a setting switched off
    platform::Ref<platform::Text> m_txt;                               // best score
    platform::Ref<platform::Transform> m_skipBtn, m_shopBtn, m_sysBtn;
    platform::Ref<platform::Transform> m_unlockBg;   // the new-skin banner
    platform::Ref<platform::GameObject> m_trapBg;    // the play-field backdrop
    platform::Ref<platform::GameObject> m_sysBtnBg;  // the settings panel
    platform::Ref<platform::Transform> m_cloud1, m_cloud2;
    platform::Ref<platform::Image> m_unlockSp;
    platform::Ref<platform::Text> m_unlockTxt;

    int m_adInd = 0;  // returns to the menu so far
    bool m_isCatchAd = false;

protected:
    // When the scene starts: the menu becomes the hub.
    void Awake() override;
    // Once: remembers where the buttons and clouds rest, applies the sound setting, builds the
    // menu and starts the music.
    void Start() override;
    // Every frame: the Back key goes to the plug-in.
    void Update() override;

private:
    // "bgm1" ... "bgm3", drawn at random.
    static std::string RandomTune();
    // The top buttons to their resting heights raised by raise (the rating button by skipRaise).
    void slideButtons(float raise, float skipRaise);

    glm::vec3 m_pos1{0.0f}, m_pos2{0.0f};                 // where the clouds rest
    float m_sysPosY = 0, m_shopPosY = 0, m_skipPosY = 0;  // where the top buttons rest
};
