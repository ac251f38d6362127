// Marks its object (a root of the scene) to survive scene loads.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class DontDestroyOnSwitch : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

protected:
    void Awake() override;
};
