// The part of a widget that a radial-360 fill shows: fillAmount x 360 degrees, clockwise from the
// top. Angles are measured in the rect's normalised square, so a fill of 1/8 reaches the top-right
// corner whatever the rect's aspect.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace platform {

// Degrees clockwise from the top, in [0, 360), of a point relative to the rect's centre.
float RadialAngle(glm::vec2 size, glm::vec2 localPoint);

// A fill of 0 or less shows nothing, 1 or more shows everything.
bool RadialFillShows(float fillAmount, float angleDegrees);

// The shown part as a triangle fan around the centre, in local units: the centre, the top middle,
// then the rect's corners and the end point clockwise. Empty when nothing is shown.
std::vector<glm::vec2> RadialFillPolygon(glm::vec2 size, float fillAmount);
// The same into `fan`, reusing its storage.
void RadialFillPolygon(glm::vec2 size, float fillAmount, std::vector<glm::vec2>& fan);

}  // namespace platform
