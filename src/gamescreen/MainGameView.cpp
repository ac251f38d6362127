#include "gamescreen/MainGameView.h"

#include "rules/GameManager.h"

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
