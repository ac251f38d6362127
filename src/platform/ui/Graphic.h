// Base of the widgets that show something (Image, Text): a colour, and whether the pointer can hit
// them. Their area is the UiRect on the same object.
#pragma once

#include "platform/resources/Material.h"
#include "platform/scene/Component.h"

#include <glm/vec4.hpp>

#include <memory>

namespace platform {

class Graphic : public Component {
public:
    glm::vec4 m_color{1.0f};  // r, g, b, a on the 0..1 scale
    // Hit by the pointer when set; off lets the pointer through to what lies beneath.
    bool m_raycastTarget = true;
    // Drawn through this material's shader and parameters instead of the plain UI one; shared
    // with whoever set it. Shaders: "UI/Noise", "UI/RectGuidance", "UI/CircleGuidance" (in
    // docs/ui.md); an unknown one draws plainly.
    std::shared_ptr<Material> m_material;
};

}  // namespace platform
