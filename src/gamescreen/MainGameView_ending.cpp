// The end of a level: win, out of balls, fail, revive, and the way back to the menu.
#include "effects/Guidance.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "gamescreen/ScreenLinks.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "playfield/Explosion.h"
#include "playfield/TemplateCopies.h"
#include "playfield/TrapGroupView.h"
#include "rules/GameManager.h"
#include "rules/LoadingView.h"

namespace {

constexpr float kPullBack = 0.5f;       // the win camera move
constexpr float kPullBackDown = 8.0f;   // units the camera drops
constexpr float kPullBackAway = 25.0f;  // units it backs away from the tower
constexpr float kWinBlastScale = 2.5f;
constexpr float kWinBlastBelow = 2.0f;  // the blast's centre sits this far below its effect

}  // namespace

// Both outcomes share m_isEnd: the first to set it settles the level, and later calls cannot start
// a second ending until saveGame or startGameView clears it.
void MainGameView::endGameView(bool isWin) {
    // The spotlight would dim the end panels through their backdrops.
    hud::Show(m_touchGuide, false);
    if (!isWin) {
        if (m_isEnd) return;
        m_isEnd = true;
        if (m_FailView) m_FailView->showView();
        showBoosters(false);
        return;
    }
    if (!hud::Shown(m_WinView)) {
        if (hud::Shown(m_FailView)) hud::Show(m_FailView, false);
        if (m_isEnd) return;
        m_isEnd = true;
        hud::Show(m_ballNow, false);
        hud::Show(m_ballNext, false);
        showBallHud(false);

        GameManager& game = GameManager::Instance();
        game.m_UserInfo->m_missInd += 1;
        game.OnPause();
        // playWin only queues its steps, so the best score below is stored before the win panel
        // comes up.
        playWin();
        keepBestScore();
        // The burst that won may still be paying out: the best is taken again once it is in.
        m_isBestDue = m_pointsDue > 0;
    }
    showBoosters(false);
}

void MainGameView::keepBestScore() {
    GameManager& game = GameManager::Instance();
    // A score equal to the best counts as no improvement: with a best of 300, a score of 300
    // returns here and 310 is stored.
    if (m_scoreVal <= game.m_UserInfo->m_hightSrc) return;
    game.m_UserInfo->m_hightSrc = m_scoreVal;
    game.OnPause();
}

// Two sequences run side by side: one moves the camera once and times the blast and the panel, the
// other turns the rig without end. Both are kept in members so that initGameView can kill them
// before the next level.
void MainGameView::playWin() {
    platform::Ref<MainGameView> self = this;
    m_cameraEff1 = platform::Tweens::Main().NewSequence();
    if (platform::Transform* camera = m_Camera.Get()) {
        glm::vec3 from = camera->LocalPosition();
        // The targets are offsets from where the camera stands now, because downCamera has changed
        // its height during play. From y 2.5 and z -23 it would end at y -5.5 and z -48. All three
        // tweens start at 0 and run together.
        m_cameraEff1.Insert(0, platform::DOLocalMoveY(*camera, from.y - kPullBackDown, kPullBack));
        m_cameraEff1.Insert(0, platform::DOLocalMoveZ(*camera, from.z - kPullBackAway, kPullBack));
        m_cameraEff1.Insert(0, platform::DOLocalRotate(*camera, glm::vec3(0.0f), kPullBack));
    }
    m_cameraEff1.InsertCallback(kWinBlastAt, [self] {
        if (self) self->winBlast();
    });
    m_cameraEff1.InsertCallback(kWinScreenAt, [self] {
        if (!self || !self->m_WinView) return;
        hud::Show(self->m_WinView, true);
        self->m_WinView->showEf();
    });

    m_cameraEff2 = platform::Tweens::Main().NewSequence();
    if (platform::Transform* rig = m_cameraBg.Get()) {
        // Add makes this a full relative turn; as an absolute target, 360 degrees is the same
        // facing as 0. Linear easing keeps the speed even where one loop meets the next.
        m_cameraEff2.Append(platform::DOLocalRotate(*rig, {0.0f, 360.0f, 0.0f}, kWinOrbit,
                                                    platform::RotateMode::Add)
                                .SetEase(platform::Ease::Linear));
        m_cameraEff2.SetLoops(-1);
    }
}

void MainGameView::winBlast() {
    if (!m_trapBg) return;
    // m_moveY is the height downCamera last sent the camera to, so the effect appears at the level
    // the player has reached.
    platform::GameObject* blast = SpawnTemplatePlaced("Prefab/fx/presentblast", *m_trapBg,
                                                      {0.0f, m_moveY, 0.0f}, glm::vec3(0.0f));
    if (!blast) return;
    blast->GetTransform().SetLocalScale(glm::vec3(kWinBlastScale));
    // PushAway gets a world position: an effect at height 10 pushes from height 8.
    glm::vec3 centre = blast->GetTransform().Position() - glm::vec3(0.0f, kWinBlastBelow, 0.0f);
    PushAway(centre, kWinBlastRadius, kWinBlastForce);
}

// Reached from addBall when no ball is left. The bar fills over the same time as the delayed
// gameFail, so it is full when the verdict falls.
void MainGameView::outOfBalls() {
    m_ballNow = nullptr;
    showBallHud(false);
    hud::Show(m_timeBg, true);
    if (platform::Image* fill = m_timeSp.Get()) {
        fill->SetFillAmount(0.0f);
        platform::DOFillAmount(*fill, 1.0f, kOutOfBallsWait);
    }
    Invoke("gameFail", kOutOfBallsWait, [this] { gameFail(); });
}

void MainGameView::gameFail() {
    // Checked again because things can change during the wait: balls may have been granted, or a
    // ball still in flight may have won the level.
    if (GameManager::Instance().m_ballNum > 0 || m_isEnd) return;
    hud::Show(m_timeBg, false);
    endGameView(false);
}

void MainGameView::saveGame() {
    m_isEnd = false;
    // Read before addBall, which gives the ball it loads the colour held in m_ballNextInd.
    if (m_TrapGroupView) m_ballNextInd = m_TrapGroupView->getActColorInd();
    hud::Show(m_FailView, false);
    showBallHud(true);
    hud::Show(m_timeBg, false);
    // Must come before addBall, which tests the count first and would go straight back to
    // outOfBalls on 0.
    GameManager::Instance().m_ballNum = kReviveBalls;
    addBall();
    showBoosters(true);
}

void MainGameView::clickBack() {
    if (m_isStartGame && !m_isEnd) leaveToMenu(false);
}

// Unlike clickBack, this also works once the level has ended.
void MainGameView::clickBackNoAd() {
    if (m_isStartGame) leaveToMenu(true);
}

void MainGameView::leaveToMenu(bool isAd) {
    for (auto* holder : {m_trapBg.Get(), m_ballBg.Get(), m_ballRunBg.Get()})
        removeAllChild(holder);
    resetCamera(false);
    GetGameObject().SetActive(false);
    if (m_MainMenuView) m_MainMenuView->initView(isAd);
    if (m_LoadingView) m_LoadingView->showView();
}
