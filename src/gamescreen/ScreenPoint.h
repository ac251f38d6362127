// Where a world point is drawn, in the HUD's canvas units: the 720-wide canvas matched to the
// screen's width, origin at its centre, y up.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {
class Transform;
}

// Seen through the camera on `camera` (its object carries the Camera); the canvas centre when
// there is none or the point lies behind it.
glm::vec2 CanvasPoint(const platform::Transform* camera, const glm::vec3& world);
