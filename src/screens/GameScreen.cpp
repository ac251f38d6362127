#include "screens/GameScreen.h"

#include "gamescreen/MainGameView.h"
#include "net/transport/TipsPopup.h"
#include "playfield/PlayfieldScreen.h"
#include "rules/GameManager.h"
#include "screens/MainMenuView.h"
#include "screens/PopDialogControl.h"

MainGameView* GameScreen() {
    MainMenuView* menu = MainMenuView::m_this.Get();
    return menu ? menu->m_MainGameView.Get() : nullptr;
}

void InstallGameScreenHooks() {
    SetScreenLookup([]() -> PlayfieldScreen* { return GameScreen(); });
    GameManager::SetGameScreenHook([] {
        if (MainGameView* screen = GameScreen()) screen->initGameView();
    });
    GameManager::SetReviveHook([] {
        if (MainGameView* screen = GameScreen()) screen->saveGame();
    });
    Net::SetTipsPopup([](std::string_view text, Net::PopupCallback sure, Net::PopupCallback close) {
        PopDialogControl::Instance().popTipsDialog(std::string(text), std::move(sure),
                                                   std::move(close));
    });
}
