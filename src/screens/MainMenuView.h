// The main menu, and the hub through which the rest of the game reaches the menu and the game
// screen.
#pragma once

class MainGameView;

class MainMenuView {
public:
    // The menu of the running scene, set while it lives; null before and after. Not owned.
    static MainMenuView* m_this;

    // Sets the scene's sky for the selected skin; an index that is no skin leaves the sky as it is.
    static void changeView();

    // The game screen of the same scene; not owned, lives as long as the menu.
    MainGameView* m_MainGameView = nullptr;
};
