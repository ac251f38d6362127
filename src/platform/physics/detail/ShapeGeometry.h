// Closest points on collider shapes, shared by explosions and overlap queries.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

// A box or sphere placed in the world; halfExtents is used for boxes, radius for spheres.
struct PlacedShape {
    bool isSphere = false;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};
    float radius = 0.5f;
};

struct ClosestPoint {
    glm::vec3 point;
    float distance;  // 0 when the query point lies inside the shape
    bool inside;
};

ClosestPoint ClosestPointOnShape(const PlacedShape& shape, glm::vec3 p);

}  // namespace platform
