/*
 * Runs the win panel from its appearance to the next level. showEf blocks the buttons, draws the
 * booster kept in m_ind and grants skins; showBtn frees the buttons after the delay. Both buttons
 * lead to showEnd, which moves the menu on and opens the loading view: clickReward passes it as
 * the booster offer's callback, and clickNext schedules it after the ad call and after hiding the
 * panel.
 */
#include "screens/WinView.h"

#include "engine/audio/AudioManager.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMethods.h"
#include "rules/GameManager.h"
#include "rules/LoadingView.h"
#include "screens/EndPanels.h"
#include "screens/MainMenuView.h"
#include "screens/PopIn.h"
#include "services/AndroidControl.h"

#include <string>

namespace {

constexpr int kRatingLevel = 10;

}  // namespace

void WinView::Register(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<WinView>(
        "WinView", {Field("m_rw1Btn", &WinView::m_rw1Btn), Field("m_rw2Btn", &WinView::m_rw2Btn),
                    Field("m_obj", &WinView::m_obj), Field("m_txt", &WinView::m_txt),
                    Field("m_rwIcon", &WinView::m_rwIcon)});
    platform::UiMethods::Add("WinView", "clickReward", &WinView::clickReward);
    platform::UiMethods::Add("WinView", "clickNext", &WinView::clickNext);
}

void WinView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_rw1Btn);
    visit(m_rw2Btn);
    visit(m_obj);
    visit(m_txt);
    visit(m_rwIcon);
}

void WinView::setButtons(bool interactable) {
    for (auto* button : {&m_rw1Btn, &m_rw2Btn})
        if (*button) (*button)->m_interactable = interactable;
}

void WinView::showEf() {
    setButtons(false);
    if (m_obj) PopIn(m_obj->GetTransform());
    Engine::AudioManager::PlayEffectAudio("win", false, false);
    showBest();
    Invoke("showBtn", kButtonsBlocked, [this] { showBtn(); });
    // Drawn once per showing and kept, since clickReward must offer the same booster the icon
    // shows.
    m_ind = DrawBooster();
    if (m_rwIcon) ShowBooster(*m_rwIcon, m_ind);
    int level = GameManager::Instance().m_UserInfo->m_missInd;
    unlockSkins(level);
    AndroidControl::Instance().CallAndroidUseToolsFunc("SetUserLv", std::to_string(level));
}

void WinView::showBest() {
    if (m_txt)
        m_txt->m_text =
            "Highest Score: " + std::to_string(GameManager::Instance().m_UserInfo->m_hightSrc);
}

void WinView::unlockSkins(int level) {
    GameManager& game = GameManager::Instance();
    // The matches are exact, so a grant happens only on the win that reaches its level. Level 10
    // gives skin 1 and also selects it; 20 and 40 give skins 2 and 3 and leave the selection
    // alone. At other levels, such as 11, the function returns before the save.
    if (level == 10) {
        game.m_UserInfo->m_skinInd = 1;
        game.unlockSkin(1);
        MainMenuView::changeView();
        // Without a menu the grant still stands and only its unlock view is skipped.
        if (MainMenuView* menu = MainMenuView::m_this.Get()) menu->unlockView(1);
    } else if (level == 20) {
        game.unlockSkin(2);
    } else if (level == 40) {
        game.unlockSkin(3);
    } else {
        return;
    }
    // The level reached is saved already; a skin left for a later save would be lost for good
    // if the game ended before it, since the level that grants it has passed.
    game.OnPause();
}

void WinView::showBtn() {
    setButtons(true);
}

void WinView::clickReward() {
    OfferBooster(*this, m_ind, "胜利奖励", [this] { showEnd(); });
}

void WinView::clickNext() {
    showAd();
    GetGameObject().SetActive(false);
    Invoke("showEnd", 0, [this] { showEnd(); });
}

void WinView::showAd() {
    InterstitialOnTwoOfThree(m_adInd, "胜利插屏");
}

void WinView::showEnd() {
    MainMenuView* menu = MainMenuView::m_this.Get();
    // The level change, the loading view and the rating prompt all go through the menu, so without
    // one none of them happens.
    if (!menu) return;
    menu->nextMiss();
    if (menu->m_LoadingView) menu->m_LoadingView->showView();
    // The level is read after nextMiss has run, and only an exact 10 brings up the rating dialog;
    // 9 and 11 pass without it.
    if (GameManager::Instance().m_UserInfo->m_missInd == kRatingLevel) menu->showSkip();
}
