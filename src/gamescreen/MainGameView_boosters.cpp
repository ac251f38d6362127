// The bomb and colour-ball boosters, owned or earned by a rewarded ad, and the ad poll.
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playfield/BallView.h"
#include "playfield/TrapGroupView.h"
#include "rules/GameManager.h"
#include "services/AdControl.h"
#include "services/AndroidControl.h"

namespace {

// Spends a booster and applies it to the loaded ball, and keeps the two booster buttons in step
// with what can be used. A press goes through useBooster, which takes an owned booster first and
// otherwise shows a rewarded ad, then runs the bomb or colour-ball effect. The colour ball also
// opens a timed mode, m_isConShoot, which ReEndStop closes. Ad answers arrive through callbacks
// that hold a Ref to the screen and do nothing once it is gone.
constexpr const char* kBoosterAdPlacement = "3";

}  // namespace

void MainGameView::setBtnTp(bool adCatch) {
    const UserInfo& user = *GameManager::Instance().m_UserInfo;
    // The order must match the button arrays: index 0 is the bomb and 1 the colour ball.
    const int counts[] = {user.m_tool1Nums, user.m_tool2Nums};
    for (std::size_t i = 0; i < m_btnTool.size(); ++i) {
        bool owned = counts[i] > 0;
        if (owned) hud::SetText(m_toolNumtxt[i], std::to_string(counts[i]));
        // Two owned gives an enabled button with "2" on it; none owned but an ad ready gives an
        // enabled button with the ad mark; neither gives a disabled button with no mark. Owned
        // boosters hide the ad mark even when an ad is ready.
        if (m_btnTool[i]) m_btnTool[i]->m_interactable = owned || adCatch;
        hud::Show(m_adLogo[i], !owned && adCatch);
        hud::Show(m_toolNumbg[i], owned);
    }
}

void MainGameView::IsAdCatch() {
    platform::Ref<MainGameView> self = this;
    // Only a positive answer is handled; without one the buttons stay as they are.
    AndroidControl::Instance().CallAndroidFunc("isCatchAd", "", [self] {
        if (self) self->readyAd();
    });
}

void MainGameView::readyAd() {
    setBtnTp(true);
}

void MainGameView::clickConTool() {
    useBooster(GameManager::kBombBooster, "炸弹免费", "炸弹激励", &MainGameView::useBomb);
}

void MainGameView::clickColorTool() {
    useBooster(GameManager::kColourBooster, "彩球免费", "彩球激励", &MainGameView::useColourBall);
}

void MainGameView::useBooster(int kind, const char* freeEvent, const char* adEvent,
                              void (MainGameView::*use)()) {
    // With no ball to mark (after the last shot) a press would spend the booster for nothing.
    if (!m_ballNow) return;
    // True means one was taken from the owned stock, so the effect runs at once and no ad is
    // shown.
    if (GameManager::Instance().AddTools(kind, -1)) {
        AndroidControl::Instance().CallAndroidUseToolsFunc("UseTools", freeEvent);
        (this->*use)();
        return;
    }
    platform::Ref<MainGameView> self = this;
    AdControl::Instance().ShowRwAd(kBoosterAdPlacement,
                                   [self, adEvent, use] {
                                       // The effect waits for this callback, so an ad that never
                                       // calls it grants nothing. The effect looks up m_ballNow
                                       // again and so marks the ball loaded at that moment, not
                                       // the one present at the press.
                                       if (!self) return;
                                       AndroidControl::Instance().CallAndroidUseToolsFunc(
                                           "UseTools", adEvent);
                                       (self.Get()->*use)();
                                   },
                                   {}, {});
}

void MainGameView::useBomb() {
    m_isBumpShoot = true;
    if (BallView* ball = BallOf(m_ballNow.Get())) {
        ball->m_isBump = true;
        ball->changeSkin(BallView::kBombSkin);
    }
}

void MainGameView::useColourBall() {
    m_isConShoot = true;
    // The earlier end must go first: with a second use 3 s into the mode, the old call would close
    // it at 5 s instead of 8 s.
    CancelInvoke("ReEndStop");
    Invoke("ReEndStop", kColourBallPeriod, [this] { ReEndStop(); });
    if (platform::Image* ring = m_rEndImg.Get()) {
        hud::Show(m_rEndImg, true);
        // A use while the mode is on restarts the ring rather than running two fills at once.
        platform::Tweens::Main().Pause(&ring->GetGameObject());
        // The fill is set to full before the tween starts, since the tween runs from the current
        // value. The linear ease matters too, because Update reads the fill as the time left.
        ring->SetFillAmount(1.0f);
        platform::DOFillAmount(*ring, 0.0f, kColourBallPeriod).SetEase(platform::Ease::Linear);
    }
    if (BallView* ball = BallOf(m_ballNow.Get())) {
        ball->m_isColor = true;
        ball->changeSkin(BallView::kColourSkin);
    }
}

void MainGameView::ReEndStop() {
    // Ends the mode and hides the ring; a ball already marked keeps its own m_isColor flag.
    m_isConShoot = false;
    hud::Show(m_rEndImg, false);
}

void MainGameView::setTest() {
    if (m_TrapGroupView) m_TrapGroupView->testStart();
}
