// The push a shot gives the ball, from where the player tapped.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The force in the game screen's axes. p1 and p2 are the aiming markers' local positions (top
// left and bottom right of the aiming area, screen units), screen the screen size and pointer
// the tap, both in pixels from the bottom left. A tap at the centre pushes straight ahead and
// upwards by 9.5 * 840; the edges add up to 30 * 840 up or down and 20 * 690 sideways, scaled by
// the aiming area's share of the 720 x 1280 canvas.
glm::vec3 ShotForce(glm::vec2 p1, glm::vec2 p2, glm::vec2 screen, glm::vec2 pointer,
                    bool testLayout);
