#include "platform/render/Camera.h"

#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

glm::mat4 Camera::ViewProjection(float aspect) const {
    // Scene space looks along +z with x to the right; GL's eye space looks along -z.
    glm::mat4 view =
        glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * GetTransform().WorldToLocalMatrix();
    return glm::perspective(glm::radians(m_fieldOfView), aspect, m_nearClip, m_farClip) * view;
}

}  // namespace platform
