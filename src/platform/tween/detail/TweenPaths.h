// Value functions behind the shortcut tweens: the path of a jump and the end angles of a turn.
#pragma once

#include <glm/vec3.hpp>

namespace platform {

// Position at eased progress tau of a local jump from from to to: x and z move straight by tau;
// y follows jumps arcs of height power (a negative power dips) over a baseline eased out-quad from
// from.y to to.y. At least one arc.
glm::vec3 JumpPosition(const glm::vec3& from, const glm::vec3& to, float power, int jumps,
                       float tau);

enum class RotateMode {
    Fast,       // each Euler angle the short way round
    Beyond360,  // exactly to the angles given, whole turns included
    Add,        // by the angles given, relative to the start
};

// The Euler angles (degrees) a turn from from ends at, to be reached by interpolating each angle.
glm::vec3 RotationEnd(RotateMode mode, const glm::vec3& from, const glm::vec3& to);

}  // namespace platform
