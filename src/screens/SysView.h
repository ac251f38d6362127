// The pause panel: the game clock stands still while it is shown.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class SysView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void clickClose();

protected:
    // Each time the panel shows: time scale 0.
    void OnEnable() override;
    // Each time it hides: time scale 1.
    void OnDisable() override;
};
