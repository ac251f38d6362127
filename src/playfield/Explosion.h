// The push of a bomb: every body with a collider within the radius is released from the upright
// lock of resting cells and thrown away from the centre.
#pragma once

#include <glm/vec3.hpp>

// Every bomb (cell or ball) shakes the phone this long, in milliseconds.
constexpr int kBombShockMs = 100;

// One explosion force of the given strength per collider whose object carries a body.
void PushAway(const glm::vec3& centre, float radius, float force);
