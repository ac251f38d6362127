// The effects keep no state of their own: the play field's reset, which resets every layer below.
#include "playfield/Runtime.h"
#include "support/FreshRuntime.h"

void testing_support::ResetLayerUnderTest() {
    ResetPlayfieldRuntime();
}
