// The whole game's reset: the top library's, which resets every layer below it.
#include "screens/Runtime.h"
#include "support/FreshRuntime.h"

void testing_support::ResetLayerUnderTest() {
    ResetScreensRuntime();
}
