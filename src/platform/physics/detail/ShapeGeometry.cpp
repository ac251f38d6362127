/*
 * Finds the nearest point of a sphere or rotated box to a query point, which is itself the answer
 * when it lies inside or on the surface.
 */
#include "platform/physics/detail/ShapeGeometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace platform {

ClosestPoint ClosestPointOnShape(const PlacedShape& shape, glm::vec3 p) {
    const glm::vec3 offset = p - shape.center;
    if (shape.isSphere) {
        const float length = glm::length(offset);
        if (length <= shape.radius) return {p, 0.0f, true};
        return {shape.center + offset * (shape.radius / length), length - shape.radius, false};
    }
    const glm::vec3 local = glm::inverse(shape.rotation) * offset;
    const glm::vec3 clamped = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
    // Clamping leaves inside coordinates untouched, so exact comparison works: half extent 1 keeps
    // 0.4 but turns 3 into 1.
    if (clamped == local) return {p, 0.0f, true};
    const glm::vec3 point = shape.center + shape.rotation * clamped;
    return {point, glm::length(p - point), false};
}

}  // namespace platform
