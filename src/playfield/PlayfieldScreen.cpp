/*
 * Asks the hook afresh each call; an empty hook gives null.
 */
#include "playfield/PlayfieldScreen.h"

#include "playfield/Hooks.h"

PlayfieldScreen* CurrentScreen() {
    const auto& lookup = PlayfieldHooks::Installed().currentScreen;
    return lookup ? lookup() : nullptr;
}
