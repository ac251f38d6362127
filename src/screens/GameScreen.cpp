/*
 * Connects the lower layers to the game screen without their knowing it. Each hook finds the
 * screen through the menu when it is called, not when it is installed, so the hooks may be set
 * before a menu exists and follow a menu that is replaced.
 */
#include "screens/GameScreen.h"

#include "gamescreen/MainGameView.h"
#include "net/Hooks.h"
#include "playfield/Hooks.h"
#include "rules/Hooks.h"
#include "screens/MainMenuView.h"
#include "screens/PopDialogControl.h"

MainGameView* GameScreen() {
    MainMenuView* menu = MainMenuView::m_this.Get();
    return menu ? menu->m_MainGameView.Get() : nullptr;
}

void InstallGameScreenHooks() {
    PlayfieldHooks::Installed().currentScreen = []() -> PlayfieldScreen* { return GameScreen(); };
    RulesHooks& rules = RulesHooks::Installed();
    rules.initGameView = [] {
        // Without a running screen the call does nothing.
        if (MainGameView* screen = GameScreen()) screen->initGameView();
    };
    rules.saveGame = [] {
        if (MainGameView* screen = GameScreen()) screen->saveGame();
    };
    Net::Hooks::Installed().tipsPopup = [](std::string_view text, Net::PopupCallback sure,
                                           Net::PopupCallback close) {
        // The text arrives as a view, so the popup is given a string of its own.
        PopDialogControl::Instance().popTipsDialog(std::string(text), std::move(sure),
                                                   std::move(close));
    };
}
