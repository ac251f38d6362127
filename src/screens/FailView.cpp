/*
 * Runs the fail panel in two stages: first a timed revive offer, then a booster offer with a close
 * button. showView starts the timers, and closeNo moves to the second stage. A watched revive ad
 * returns to the level through GameManager, while the booster and close paths both end in showEnd,
 * which hands over to the game screen.
 */
#include "screens/FailView.h"

#include "engine/AudioManager.h"
#include "gamescreen/MainGameView.h"
#include "platform/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMethods.h"
#include "rules/GameManager.h"
#include "screens/EndPanels.h"
#include "screens/GameScreen.h"
#include "screens/Plugin.h"
#include "screens/PopIn.h"
#include "services/AdControl.h"

namespace {

// Tolerates an unset reference, so a panel lacking one of these objects still works.
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FailView::Register(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<FailView>(
        "FailView", {Field("m_obj", &FailView::m_obj), Field("m_saveBtn", &FailView::m_saveBtn),
                     Field("m_noBtn", &FailView::m_noBtn), Field("m_rwBtn", &FailView::m_rwBtn),
                     Field("m_closeBtn", &FailView::m_closeBtn), Field("m_sp", &FailView::m_sp),
                     Field("m_rwIcon", &FailView::m_rwIcon)});
    platform::UiMethods::Add("FailView", "clickSave", &FailView::clickSave);
    platform::UiMethods::Add("FailView", "closeNo", &FailView::closeNo);
    platform::UiMethods::Add("FailView", "clickReward", &FailView::clickReward);
    platform::UiMethods::Add("FailView", "clickClose", &FailView::clickClose);
}

// Visits the same seven references that Register lists as fields; keep the two lists in step.
void FailView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_obj);
    visit(m_saveBtn);
    visit(m_noBtn);
    visit(m_rwBtn);
    visit(m_closeBtn);
    visit(m_sp);
    visit(m_rwIcon);
}

// The second-stage buttons are hidden before the panel is activated, so a reopened panel does not
// appear with those left from its last use.
void FailView::showView() {
    Show(m_noBtn, false);
    Show(m_rwBtn, false);
    Show(m_closeBtn, false);
    GetGameObject().SetActive(true);
    if (m_obj) PopIn(m_obj->GetTransform());
    Show(m_saveBtn, true);
    if (m_sp) {
        m_sp->SetFillAmount(1.0f);
        // The fill runs from full to empty over kReviveOffer, the same time after which closeNo
        // ends the offer, so the picture serves as its countdown.
        platform::DOFillAmount(*m_sp, 0.0f, kReviveOffer);
    }
    Invoke("saveEnd", kNoThanksAt, [this] { saveEnd(); });
    Invoke("closeNo", kReviveOffer, [this] { closeNo(); });
    Engine::AudioManager::PlayEffectAudio("lose", false, false);
    // Drawn once per showing and kept, so the booster granted by clickReward is the one pictured.
    m_ind = DrawBooster();
    if (m_rwIcon) ShowBooster(*m_rwIcon, m_ind);
}

void FailView::saveEnd() {
    Show(m_noBtn, true);
}

void FailView::closeNo() {
    // closeNo is also a registered UI method; when it runs ahead of the timer, this drops the
    // pending call so that the switch is not repeated.
    CancelInvoke("closeNo");
    Show(m_noBtn, false);
    Show(m_saveBtn, false);
    Show(m_rwBtn, true);
    Show(m_closeBtn, true);
}

// Only the watched callback acts: it hides the panel before reStartGame has the screen carry on.
// The other callbacks are empty, so an unfinished ad does not revive.
void FailView::clickSave() {
    AdControl::Instance().ShowRwAd(kReviveAd,
                                   [self = platform::Ref<FailView>(this)] {
                                       if (!self) return;
                                       SendUsageEvent("复活");
                                       self->GetGameObject().SetActive(false);
                                       GameManager::Instance().reStartGame();
                                   },
                                   {}, {});
}

void FailView::clickReward() {
    // The bare this is used only by the delayed call, which OfferBooster schedules on the panel
    // after checking that it still exists.
    OfferBooster(*this, m_ind, "失败奖励", [this] { showEnd(); });
}

void FailView::clickClose() {
    InterstitialOnTwoOfThree(m_adInd, "失败插屏");
    // Scheduled whether or not this press brought an interstitial, so leaving does not depend on
    // the ad.
    Invoke("showEnd", kEndPanelDelay, [this] { showEnd(); });
}

void FailView::showEnd() {
    GetGameObject().SetActive(false);
    // Without a running game screen the panel is just hidden.
    if (MainGameView* screen = GameScreen()) screen->clickBackNoAd();
}
