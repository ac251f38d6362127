#include "platform/ui/detail/UiGeometry.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace platform {

std::optional<glm::vec2> CanvasToLocal(const glm::mat4& localToCanvas, glm::vec2 canvasPoint) {
    // A local point (u, v, 0) lands at u * X + v * Y + origin; only x and y matter on screen.
    glm::vec2 axisU(localToCanvas[0]);
    glm::vec2 axisV(localToCanvas[1]);
    glm::vec2 offset = canvasPoint - glm::vec2(localToCanvas[3]);
    float det = axisU.x * axisV.y - axisV.x * axisU.y;
    // Relative to the axes' full lengths, so that a small widget is not taken for an edge-on one.
    float scale =
        glm::length(glm::vec3(localToCanvas[0])) * glm::length(glm::vec3(localToCanvas[1]));
    if (std::abs(det) <= 1e-6f * scale) return std::nullopt;
    return glm::vec2((offset.x * axisV.y - axisV.x * offset.y) / det,
                     (axisU.x * offset.y - offset.x * axisU.y) / det);
}

bool RectContains(glm::vec2 size, glm::vec2 localPoint) {
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    return std::abs(localPoint.x) <= size.x * 0.5f && std::abs(localPoint.y) <= size.y * 0.5f;
}

bool RectHit(const glm::mat4& localToCanvas, glm::vec2 size, glm::vec2 canvasPoint) {
    auto local = CanvasToLocal(localToCanvas, canvasPoint);
    return local && RectContains(size, *local);
}

}  // namespace platform
