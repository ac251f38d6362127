// The catch volume around the tower: a cell that falls or is thrown off the tower lands in it, is
// removed and frees its animal (no point).
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class PlantView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // After a physics step: anything entering the volume.
    void OnTriggerEnter(platform::Collider& other) override;
    // A cell is removed and counted once, even when it touches several catch volumes or was
    // broken in the same frame; anything else is ignored.
    void onColl(platform::Collider& other);
};
