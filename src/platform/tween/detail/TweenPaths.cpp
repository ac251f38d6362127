/*
 * Computes the height and position along a jump, and the end angles a rotation interpolates
 * towards.
 */
#include "platform/tween/detail/TweenPaths.h"

#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {

glm::vec3 JumpPosition(const glm::vec3& from, const glm::vec3& to, float power, int jumps,
                       float tau) {
    int arcs = std::max(jumps, 1);
    float phase = tau * arcs;
    float s = phase - std::floor(phase);
    glm::vec3 p = from + (to - from) * tau;
    // s * (1 - s) peaks at 0.25 when s is 0.5, so the factor 4 makes each arc rise by exactly
    // power.
    p.y = from.y + power * 4.0f * s * (1.0f - s) + (to.y - from.y) * Evaluate(Ease::OutQuad, tau);
    return p;
}

namespace {

float ShortWay(float from, float to) {
    // The result may leave 0..360: from 350 to 10, d goes from -340 to 20 and the end is 370.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return from + d;
}

}  // namespace

glm::vec3 RotationEnd(RotateMode mode, const glm::vec3& from, const glm::vec3& to) {
    switch (mode) {
        case RotateMode::Fast:
            return {ShortWay(from.x, to.x), ShortWay(from.y, to.y), ShortWay(from.z, to.z)};
        case RotateMode::Beyond360:
            return to;
        case RotateMode::Add:
            return from + to;
    }
    return to;
}

}  // namespace platform
