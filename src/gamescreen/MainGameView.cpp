#include "gamescreen/MainGameView.h"

#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapGroupView.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"

void MainGameView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_cameraBg);
    visit(m_effBg);
    visit(m_Camera);
    visit(m_TrapGroupView);
}

platform::Transform* MainGameView::effectHolder() const {
    return m_effBg.Get();
}

float MainGameView::cameraHeading() const {
    return m_cameraBg ? m_cameraBg->EulerAngles().y : 0.0f;
}

void MainGameView::initGameView() {
    auto& game = GameManager::Instance();
    if (game.m_UserInfo->m_stepInd == 0) {
        game.m_UserInfo->m_stepInd = 1;
        game.OnPause();
    }

    m_isStartGame = false;
    m_isChange = false;
    m_ballInd = 0;
    m_ballNextInd = 0;

    m_aniNum.fill(0);
    m_aniNumMax.fill(0);

    m_isAddTxt = false;
    m_AddTxtTimes = 0;
}

void MainGameView::endGameView(bool isWin) {
    if (m_isEnd) return;
    m_isEnd = true;
    if (!isWin) return;
    auto& game = GameManager::Instance();
    game.m_UserInfo->m_missInd += 1;
    game.OnPause();
    if (m_scoreVal > game.m_UserInfo->m_hightSrc) {
        game.m_UserInfo->m_hightSrc = m_scoreVal;
        game.OnPause();
    }
}

void MainGameView::downCamera() {
    if (AppConst::m_isTest || m_isEnd) return;
    m_moveY -= TowerLayout::kFloorSpacing;
    if (m_Camera) {
        platform::Tweens::Main().Pause(&m_Camera->GetGameObject());
        platform::DOLocalMoveY(*m_Camera, m_moveY, 0.5f);
    }
    if (m_TrapGroupView) m_TrapGroupView->setActColor(m_ballInd);
}

void MainGameView::setTest() {
    if (m_TrapGroupView) m_TrapGroupView->testStart();
}
