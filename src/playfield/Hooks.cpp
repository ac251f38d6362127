/*
 * Keeps one shared hook set, created empty on first use.
 */
#include "playfield/Hooks.h"

PlayfieldHooks& PlayfieldHooks::Installed() {
    static PlayfieldHooks hooks;
    return hooks;
}
