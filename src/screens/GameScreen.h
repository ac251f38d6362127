// The running game screen, read through the menu's hub.
#pragma once

class MainGameView;

// The game screen of the running menu, or null when there is no menu or either is gone. Not
// owned.
MainGameView* GameScreen();

// Points the play field and the rules at the game screen through the hub, and shows the message
// layer's tips in the screens' tips popup. The program calls it once at start-up; calling it
// again changes nothing.
void InstallGameScreenHooks();
