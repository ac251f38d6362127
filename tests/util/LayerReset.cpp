// The reset of the layer these tests stand on, which resets every layer below it.
#include "support/FreshRuntime.h"
#include "util/Runtime.h"

void testing_support::ResetLayerUnderTest() {
    Util::ResetRuntime();
}
