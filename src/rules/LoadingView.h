// The white fade overlay shown when the game returns to the main menu or moves to the next level:
// a full-screen Image on the same object.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class LoadingView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Activates the overlay at opaque white (whatever its alpha was, cutting short a fade still
    // running), fades it out linearly over 1 s, then deactivates it.
    void showView();
};
