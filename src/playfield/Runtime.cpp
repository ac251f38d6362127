/*
 * Empties the screen lookup, so CurrentScreen returns null, then resets the rules.
 */
#include "playfield/Runtime.h"

#include "playfield/PlayfieldScreen.h"
#include "rules/Runtime.h"

void ResetPlayfieldRuntime() {
    SetScreenLookup({});
    ResetRulesRuntime();
}
