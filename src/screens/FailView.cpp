/*
 * Drives the fail panel through two phases by named timers. showView resets the buttons, fills the
 * counters and schedules saveEnd and closeNo; closeNo, run by its timer or called earlier, swaps
 * the revive offer for the booster, close and retry buttons. Reward and close both end in showEnd
 * after a short delay, while retry cancels the timers and starts the level through the menu. The
 * booster drawn in showView is kept in m_ind for the later reward.
 */
#include "screens/FailView.h"

#include "engine/audio/AudioManager.h"
#include "gamescreen/MainGameView.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMethods.h"
#include "rules/GameManager.h"
#include "rules/LoadingView.h"
#include "screens/EndPanels.h"
#include "screens/GameScreen.h"
#include "screens/MainMenuView.h"
#include "screens/Plugin.h"
#include "screens/PopIn.h"
#include "services/AdControl.h"

#include <algorithm>
#include <string>

namespace {

// A counter's text while short of its target, and once it is reached.
constexpr glm::vec4 kCounterInk{0.25f, 0.2f, 0.32f, 1.0f};
constexpr glm::vec4 kCounterReached{0.2f, 0.62f, 0.2f, 1.0f};

// Lets the panel work with buttons that are not linked: an empty reference is skipped.
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FailView::Register(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<FailView>(
        "FailView",
        {Field("m_obj", &FailView::m_obj), Field("m_saveBtn", &FailView::m_saveBtn),
         Field("m_noBtn", &FailView::m_noBtn), Field("m_rwBtn", &FailView::m_rwBtn),
         Field("m_closeBtn", &FailView::m_closeBtn), Field("m_retryBtn", &FailView::m_retryBtn),
         Field("m_sp", &FailView::m_sp), Field("m_rwIcon", &FailView::m_rwIcon),
         Field("m_counters", &FailView::m_counters),
         Field("m_counterTxts", &FailView::m_counterTxts)});
    platform::UiMethods::Add("FailView", "clickSave", &FailView::clickSave);
    platform::UiMethods::Add("FailView", "closeNo", &FailView::closeNo);
    platform::UiMethods::Add("FailView", "clickReward", &FailView::clickReward);
    platform::UiMethods::Add("FailView", "clickClose", &FailView::clickClose);
    platform::UiMethods::Add("FailView", "clickRetry", &FailView::clickRetry);
}

// Visits the same members that Register lists as fields; the two lists match one for one.
void FailView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_obj);
    visit(m_saveBtn);
    visit(m_noBtn);
    visit(m_rwBtn);
    visit(m_closeBtn);
    visit(m_retryBtn);
    visit(m_sp);
    visit(m_rwIcon);
    visit(m_counters);
    visit(m_counterTxts);
}

void FailView::showView() {
    // The panel is reused, and closeNo leaves the second phase's buttons on, so each showing
    // starts by hiding them.
    Show(m_noBtn, false);
    Show(m_rwBtn, false);
    Show(m_closeBtn, false);
    Show(m_retryBtn, false);
    showCounters();
    GetGameObject().SetActive(true);
    if (m_obj) PopIn(m_obj->GetTransform());
    Show(m_saveBtn, true);
    if (m_sp) {
        m_sp->SetFillAmount(1.0f);
        // The ring empties over the same 5 s after which closeNo runs, so it is empty just as the
        // offer ends.
        platform::DOFillAmount(*m_sp, 0.0f, kReviveOffer);
    }
    Invoke("saveEnd", kNoThanksAt, [this] { saveEnd(); });
    Invoke("closeNo", kReviveOffer, [this] { closeNo(); });
    Engine::AudioManager::PlayEffectAudio("lose", false, false);
    // Drawn once per showing and kept, so that clickReward grants the booster whose picture the
    // player saw.
    m_ind = DrawBooster();
    if (m_rwIcon) ShowBooster(*m_rwIcon, m_ind);
}

void FailView::showCounters() {
    const MainGameView* screen = GameScreen();
    // Gives 0 without a game screen or past its colours. A target above 0 therefore proves that
    // screen is not null, which the read of m_aniNum below relies on.
    auto target = [screen](std::size_t i) {
        return screen && i < screen->m_aniNumMax.size() ? screen->m_aniNumMax[i] : 0;
    };
    // The number of present colours must be known before the first panel is placed, as the
    // centring depends on it.
    int present = 0;
    for (std::size_t i = 0; i < m_counters.size(); ++i)
        present += target(i) > 0 ? 1 : 0;
    int a = 0;
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        platform::Transform* panel = m_counters[i].Get();
        if (!panel) continue;
        int max = target(i);
        panel->GetGameObject().SetActive(max > 0);
        if (max <= 0) continue;
        glm::vec3 at = panel->LocalPosition();
        // Centres the row on x = 0. Three present colours stand at -100, 0 and 100; two stand at
        // -50 and 50. Here a counts only the panels placed, so an absent colour leaves no gap.
        at.x = (static_cast<float>(a) - static_cast<float>(present - 1) / 2) * kCounterSpacing;
        panel->SetLocalPosition(at);
        ++a;
        // A panel without a linked text still keeps its place in the row.
        if (i >= m_counterTxts.size() || !m_counterTxts[i]) continue;
        // As the HUD counts: what went past the target is not shown.
        int freed = std::min(screen->m_aniNum[i], max);
        platform::Text& text = *m_counterTxts[i];
        text.m_text = std::to_string(freed) + "/" + std::to_string(max);
        // Since freed is capped at max, 12 freed of 10 reads "10/10" in the reached colour.
        text.m_color = freed >= max ? kCounterReached : kCounterInk;
    }
}

void FailView::saveEnd() {
    Show(m_noBtn, true);
}

void FailView::closeNo() {
    // When the player ends the offer early, the timer set in showView is still pending and would
    // run this a second time.
    CancelInvoke("closeNo");
    Show(m_noBtn, false);
    Show(m_saveBtn, false);
    Show(m_rwBtn, true);
    Show(m_closeBtn, true);
    Show(m_retryBtn, true);
}

void FailView::clickSave() {
    AdControl::Instance().ShowRwAd(kReviveAd,
                                   [self = platform::Ref<FailView>(this)] {
                                       // The callback runs when the ad has been watched, by which
                                       // time the panel may have been destroyed.
                                       if (!self) return;
                                       SendUsageEvent("复活");
                                       // The panel is hidden before the level resumes, so that it
                                       // does not cover the play.
                                       self->GetGameObject().SetActive(false);
                                       GameManager::Instance().reStartGame();
                                   },
                                   {}, {});
}

void FailView::clickReward() {
    OfferBooster(*this, m_ind, "失败奖励", [this] { showEnd(); });
}

void FailView::clickClose() {
    InterstitialOnTwoOfThree(m_adInd, "失败插屏");
    // Uses the same timer name as the reward path, so clickRetry cancels either one.
    Invoke("showEnd", kEndPanelDelay, [this] { showEnd(); });
}

void FailView::showEnd() {
    GetGameObject().SetActive(false);
    // The panel is hidden even when no game screen is left to go back from.
    if (MainGameView* screen = GameScreen()) screen->clickBackNoAd();
}

void FailView::clickRetry() {
    // Nothing of the offer may act on the level played again.
    for (const char* pending : {"saveEnd", "closeNo", "showEnd"})
        CancelInvoke(pending);
    GetGameObject().SetActive(false);
    // Without a menu nothing can start the level, and the panel just stays hidden.
    MainMenuView* menu = MainMenuView::m_this.Get();
    if (!menu) return;
    menu->nextMiss();
    // The white overlay goes up in the same call as the restart, so the new level appears from
    // under the fade.
    if (menu->m_LoadingView) menu->m_LoadingView->showView();
}
