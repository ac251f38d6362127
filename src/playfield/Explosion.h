// A bomb going off, for the bomb ball and the bomb cell alike.
#pragma once

#include <glm/vec3.hpp>

// The "tnt" sound, the bomb effect under the game screen's effect holder facing the camera
// rig's heading, a 100 ms shake of the phone, and an explosion force of the given strength and
// radius on every collider within the radius whose object carries a body.
void Blast(const glm::vec3& centre, float radius, float force);
