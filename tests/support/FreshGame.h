// A fresh runtime with the whole game set up on the shipped resources, as the program starts.
#pragma once

#include "critter-tower/GameSetup.h"
#include "support/FreshRuntime.h"

namespace testing_support {

class FreshGame : public FreshRuntime {
public:
    FreshGame() : FreshRuntime(kShippedResources, SetUpGame) {}
};

}  // namespace testing_support
