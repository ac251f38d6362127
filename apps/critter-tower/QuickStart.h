// Straight into play: builds a level in the running "MainGame" scene and starts it, as the menu's
// start button would, with the menu hidden.
#pragma once

// Level number 1 or more. The player record keeps its other fields; the level reached is saved
// only by play itself (a win). False, with an error logged, when the scene has no game screen.
bool StartLevelNow(int level);
