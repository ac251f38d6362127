// The scene's directional light: it shines along its object's +z. The first enabled light in
// tree order lights the scene; without one a soft light from the upper left is used.
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace platform {

class Light : public Component {
public:
    glm::vec3 m_color{1.0f, 0.97f, 0.92f};
    float m_intensity = 1.0f;
    // Light from everywhere, from above and from below: lets shaded sides keep their colour.
    glm::vec3 m_skyAmbient{0.55f, 0.58f, 0.66f};
    glm::vec3 m_groundAmbient{0.38f, 0.34f, 0.32f};
};

}  // namespace platform
