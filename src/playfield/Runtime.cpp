/*
 * Assigning a fresh PlayfieldHooks empties every hook before the rules reset.
 */
#include "playfield/Runtime.h"

#include "playfield/Hooks.h"
#include "rules/Runtime.h"

void ResetPlayfieldRuntime() {
    PlayfieldHooks::Installed() = {};
    ResetRulesRuntime();
}
