#include "critter-tower/QuickStart.h"

#include "gamescreen/MainGameView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "rules/GameManager.h"
#include "screens/GameScreen.h"
#include "screens/MainMenuView.h"

bool StartLevelNow(int level) {
    MainGameView* screen = GameScreen();
    if (!screen) {
        platform::Log::Error("--start-level: the scene has no game screen behind a menu");
        return false;
    }
    GameManager& game = GameManager::Instance();
    game.m_UserInfo->m_missInd = level;
    game.initGame();
    if (MainMenuView* menu = MainMenuView::m_this.Get()) menu->GetGameObject().SetActive(false);
    screen->startGameView(0, 0);
    return true;
}
