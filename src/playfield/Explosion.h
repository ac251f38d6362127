// Explosions of the play field: the push, and a bomb going off (bomb ball and bomb cell alike).
#pragma once

#include <glm/vec3.hpp>

// An explosion force of the given strength and radius on every collider within the radius whose
// object carries a body; it lets the upright lock of each body it reaches go until that body
// rests again.
void PushAway(const glm::vec3& centre, float radius, float force);

// The "tnt" sound, the bomb effect under the game screen's effect holder facing the camera
// rig's heading, a 100 ms shake of the phone, and the push of PushAway.
void Blast(const glm::vec3& centre, float radius, float force);
