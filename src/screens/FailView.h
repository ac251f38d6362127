// The fail screen: shown when a level is lost, with the offer to revive.
#pragma once

#include "gamescreen/ScreenLinks.h"

namespace platform {
class ComponentRegistry;
}

class FailView : public FailScreen {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Shows the panel.
    void showView() override;
};
