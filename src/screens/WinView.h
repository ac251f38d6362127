// The win screen: shown by the game screen two seconds after a level is won.
#pragma once

#include "gamescreen/ScreenLinks.h"

namespace platform {
class ComponentRegistry;
}

class WinView : public WinScreen {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The panel's entrance, after the game screen has shown it.
    void showEf() override {}
};
