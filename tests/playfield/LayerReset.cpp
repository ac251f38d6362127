// The reset of the layer these tests stand on, which resets every layer below it.
#include "playfield/Runtime.h"
#include "support/FreshRuntime.h"

void testing_support::ResetLayerUnderTest() {
    ResetPlayfieldRuntime();
}
