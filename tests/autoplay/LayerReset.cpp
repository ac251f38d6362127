// The autoplayer keeps no state of its own: the screens' reset, which resets every layer below.
#include "screens/Runtime.h"
#include "support/FreshRuntime.h"

void testing_support::ResetLayerUnderTest() {
    ResetScreensRuntime();
}
