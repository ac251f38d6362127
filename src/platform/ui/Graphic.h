// Base of the widgets that show something (Image, Text): a colour, and whether the pointer can hit
// them. Their area is the UiRect on the same object.
#pragma once

#include "platform/Component.h"

#include <glm/vec4.hpp>

namespace platform {

class Graphic : public Component {
public:
    glm::vec4 m_color{1.0f};  // r, g, b, a on the 0..1 scale
    // Hit by the pointer when set; off lets the pointer through to what lies beneath.
    bool m_raycastTarget = true;

    const glm::vec4& GetColor() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }
};

}  // namespace platform
