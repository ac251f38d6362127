// The camera the scene is seen through: perspective, looking along its object's +z with +y up.
// The first enabled camera in tree order draws the scene.
#pragma once

#include "platform/scene/Component.h"

#include <glm/mat4x4.hpp>

namespace platform {

class Camera : public Component {
public:
    float m_fieldOfView = 60.0f;  // vertical, degrees
    float m_nearClip = 0.3f;
    float m_farClip = 1000.0f;

    // From world to the clip space of a screen of that aspect (width / height).
    glm::mat4 ViewProjection(float aspect) const;
};

}  // namespace platform
