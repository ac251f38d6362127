// The game screen keeps no state of its own: the play field's reset, which resets every layer
// below.
#include "playfield/Runtime.h"
#include "support/FreshRuntime.h"

void testing_support::ResetLayerUnderTest() {
    ResetPlayfieldRuntime();
}
