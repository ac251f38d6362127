// On a popup's mask image: it darkens from clear black to 70 % black when the popup opens.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class SecPageMaskPop : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

protected:
    // When created: clear black.
    void Awake() override;
    // Once: to black at alpha 0.7 over 0.27 s.
    void Start() override;
};
