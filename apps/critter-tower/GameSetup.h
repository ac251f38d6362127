// The whole game's start: one call that the program's start-up and every test and benchmark of
// the whole game make, so that each starts from a fresh process's state.
#pragma once

#include "platform/Runtime.h"

// Every layer back to a fresh process's state (ResetScreensRuntime), then the folders and the
// seed of setup, the game's components and resource loaders, the game screen's hooks and the
// settings the rules read.
void SetUpGame(const platform::RuntimeSetup& setup);
