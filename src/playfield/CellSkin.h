// The colour an animal gives its cell: set on the cell's mesh when the animal comes, so a
// recoloured cell changes colour with its new animal.
#pragma once

#include "platform/Color.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class CellSkin : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    platform::Color m_color{1, 1, 1, 1};

protected:
    // Once, when the animal first becomes active: paints the parent cell's mesh.
    void Awake() override;
};
