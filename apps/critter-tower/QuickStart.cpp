/*
 * Jumps from a freshly built menu into a chosen level by changing the player record, setting the
 * game up again and then taking the menu's own start path.
 */
#include "critter-tower/QuickStart.h"

#include "gamescreen/MainGameView.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "rules/GameManager.h"
#include "rules/SaveDataManager.h"
#include "screens/GameScreen.h"
#include "screens/MainMenuView.h"

bool StartLevelNow(int level) {
    MainGameView* screen = GameScreen();
    if (!screen) {
        platform::Log::Error("--start-level: the scene has no game screen behind a menu");
        return false;
    }
    GameManager& game = GameManager::Instance();
    // Must come before the next line, which overwrites the level that is handed over here.
    SaveDataManager::Instance().keepLevelReached(game.m_UserInfo->m_missInd);
    game.m_UserInfo->m_missInd = level;
    game.initGame();
    // The start button's own path also clears the menu's buttons and clouds off the HUD.
    if (MainMenuView* menu = MainMenuView::m_this.Get())
        menu->clickStartMissGame();
    else
        screen->startGameView(0, 0);
    return true;
}
