// Level build, start of play and the camera that follows the tower down.
#include "effects/Guidance.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "gamescreen/ScreenLinks.h"
#include "platform/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playfield/TemplateCopies.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapGroupView.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"

namespace {

constexpr glm::vec3 kCameraAngles{5.0f, 0.0f, 0.0f};
constexpr glm::vec3 kCameraStart{0.0f, 2.5f, -23.0f};
constexpr glm::vec3 kCameraStartTest{0.0f, 30.5f, -123.0f};
constexpr glm::vec3 kTowerPlace{0.0f, -10.0f, 0.0f};
// Levels up to this one always get the first tower row, so the first levels are alike.
constexpr int kLastFixedTowerLevel = 4;
constexpr float kBackParked = 150.0f;  // above the shown heights: off the top of the screen
constexpr float kLevelParked = 350.0f;
constexpr float kBoosterParked = -300.0f;  // below: off the bottom

}  // namespace

void MainGameView::removeAllChild(platform::Transform* tran) {
    // Null is accepted, so callers can pass holders the scene has not linked.
    if (!tran) return;
    for (platform::Transform* child : tran->Children())
        platform::Destroy(child->GetGameObject());
}

// Puts the screen into its state before play: HUD parked, ball queue empty, old camera effects
// stopped and a new tower built. Play itself begins in startGameView, which slides the HUD in and
// loads the first ball.
void MainGameView::initGameView() {
    for (auto* holder : {m_effBg.Get(), m_trapBg.Get(), m_ballBg.Get(), m_ballRunBg.Get()})
        removeAllChild(holder);
    GameManager& game = GameManager::Instance();
    // The step is moved on to 1 at once, so the touch hints are brought up only for a player whose
    // step is still 0.
    if (game.m_UserInfo->m_stepInd == 0) {
        hud::Show(m_touchTipsL, true);
        hud::Show(m_touchTipsR, true);
        hud::Show(m_touchGuide, true);
        if (m_touchGuide) m_touchGuide->showGuide();
        game.m_UserInfo->m_stepInd = 1;
        game.OnPause();
    }

    // Parked relative to the stored resting heights, which startGameView later uses as the targets
    // of its slides.
    hud::SetLocalY(m_backBtn, m_backPosY + kBackParked);
    hud::SetLocalY(m_lvBg, m_lvPosY + kLevelParked);
    for (auto& button : m_btnTool)
        hud::SetLocalY(button, m_leftBtnPosY + kBoosterParked);

    m_isStartGame = false;
    m_isChange = false;
    // With no waiting ball, the first addBall makes the loaded ball from scratch instead of
    // bringing one forward.
    m_ballNext = nullptr;
    m_ballInd = 0;
    m_ballNextInd = 0;
    m_ballNow = nullptr;

    showBoosters(true);
    showBallHud(false);
    hud::Show(m_timeBg, false);
    m_isConShoot = false;
    m_isBumpShoot = false;
    hud::Show(m_rEndImg, false);

    m_aniNum.fill(0);
    m_caughtNum = 0;
    m_aniNumMax.fill(0);

    if (hud::Shown(m_FailView)) hud::Show(m_FailView, false);
    for (platform::Sequence* effect : {&m_cameraEff1, &m_cameraEff2}) {
        // The win orbit loops without end and would go on turning the rig in the new level.
        effect->Kill();
        *effect = {};
    }

    removeAllChild(m_trapBg.Get());
    m_trapAddStr = "a1";
    doAdd();

    // Running tweens are killed before the reset, or they would move the camera away from its
    // start again.
    for (auto* node : {m_cameraBg.Get(), m_Camera.Get()})
        if (node) platform::Tweens::Main().Kill(&node->GetGameObject());
    resetCamera(AppConst::m_isTest);

    m_isAddTxt = false;
    m_AddTxtTimes = 0;
}

void MainGameView::doAdd() {
    if (!m_trapBg) return;
    int trapInd = 1;
    std::size_t row = 0;
    if (GameManager::Instance().m_missionInd > kLastFixedTowerLevel) {
        const auto rows = AppConst::m_TrapInfo.size();
        // The random value is scaled to the table and cut to a whole number: with 40 rows, 0.37
        // gives 14.8 and so row 14.
        row = static_cast<std::size_t>(platform::Random::value() * static_cast<float>(rows));
        trapInd = static_cast<int>(row);
    }
    platform::GameObject* object =
        SpawnTemplatePlaced("Prefab/MainGame/" + std::string(AppConst::m_TrapInfo[row].m_ptname),
                            *m_trapBg, kTowerPlace, glm::vec3(0.0f));
    TrapGroupView* tower = object ? object->GetComponent<TrapGroupView>() : nullptr;
    // Stored even when null, so the member never keeps pointing at the previous tower; its users
    // test it before each call.
    m_TrapGroupView = tower;
    if (!tower) return;
    tower->m_trapInd = trapInd;
    tower->initTrap();
}

void MainGameView::addTrapGroup(const std::string& ind, bool) {
    // doAdd only adds, so the old tower has to be cleared first.
    removeAllChild(m_trapBg.Get());
    m_trapAddStr = ind;
    doAdd();
}

// Queues the HUD slides and the first ball, then sets up the level's values at once. Shots and the
// back buttons stay blocked until the callback sets m_isStartGame.
void MainGameView::startGameView(int, int) {
    platform::Ref<MainGameView> self = this;
    platform::Sequence hudIn = platform::Tweens::Main().NewSequence();
    const std::pair<platform::Transform*, float> slides[] = {
        {m_backBtn.Get(), m_backPosY},
        {m_lvBg.Get(), m_lvPosY},
        {hud::TransformOf(m_btnTool[0]), m_leftBtnPosY},
        {hud::TransformOf(m_btnTool[1]), m_rightBtnPosY},
    };
    // kHudIn is both the start time and the length of a slide. If it were 0.3, the slides would
    // run from 0.3 to 0.6 and the callback below would fire at 0.3, as they begin.
    for (auto [part, y] : slides)
        if (part) hudIn.Insert(kHudIn, platform::DOLocalMoveY(*part, y, kHudIn));
    hudIn.InsertCallback(kHudIn, [self] {
        if (!self) return;
        self->addBall();
        self->showBallHud(true);
        self->m_isStartGame = true;
    });

    showBallHud(false);
    if (m_MainMenuView) m_MainMenuView->levelStarted();
    m_isEnd = false;
    GameManager& game = GameManager::Instance();
    // Set here so that the count is ready when the queued callback calls addBall, which treats 0
    // as out of balls.
    game.m_ballNum = game.getBallNums(game.m_missionInd);
    hud::SetText(m_nowLvTxt, std::to_string(game.m_UserInfo->m_missInd));

    GetGameObject().SetActive(true);
    resetCamera(AppConst::m_isTest);
    m_moveY = kCameraStartY;
    m_movePY = 0.85f;

    setBtnTp(false);
    if (TrapGroupView* tower = m_TrapGroupView.Get()) {
        tower->addEnd();
        // This becomes the colour of the first ball, since addBall loads whatever m_ballNextInd
        // holds.
        m_ballNextInd = tower->getActColorInd();
    }
    IsAdCatch();
}

void MainGameView::resetCamera(bool testLayout) {
    if (!m_Camera) return;
    m_Camera->SetLocalEulerAngles(kCameraAngles);
    m_Camera->SetLocalPosition(testLayout ? kCameraStartTest : kCameraStart);
}

void MainGameView::downCamera() {
    if (AppConst::m_isTest || m_isEnd) return;
    // The target is counted down in m_moveY rather than read from the camera, so calls during a
    // running move lose no distance. With a spacing of 2, two quick calls from 10 lead to 6,
    // wherever the camera is by then.
    m_moveY -= TowerLayout::kFloorSpacing;
    if (m_Camera) {
        // Stops the previous move, so that two tweens do not pull the camera to different heights.
        platform::Tweens::Main().Pause(&m_Camera->GetGameObject());
        platform::DOLocalMoveY(*m_Camera, m_moveY, 0.5f);
    }
    if (m_TrapGroupView) m_TrapGroupView->setActColor(m_ballInd);
}

void MainGameView::showBoosters(bool shown) {
    for (auto& button : m_btnTool)
        hud::Show(button, shown);
}

void MainGameView::showBallHud(bool shown) {
    hud::Show(m_ballChangeSp, shown);
    hud::Show(m_ballNumTxt, shown);
}
