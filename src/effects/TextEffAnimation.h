// A pop-up text's one-shot effect: it pops in, rises and fades out, then removes its object.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class TextEffAnimation : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    static constexpr float kLifetime = 1.1f;

    // Starts from scale 0 and a transparent text (the Text on the same object); 1.1 s later the
    // object is gone.
    void startMove();
};
