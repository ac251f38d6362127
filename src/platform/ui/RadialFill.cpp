/*
 * Works out radial fills in a square of -1..1 and scales the result to the rect, so hit angles and
 * the drawn outline agree for any aspect.
 */
#include "platform/ui/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The point of the square's border [-1, 1]^2 in the direction of an angle clockwise from the top.
glm::vec2 BorderPoint(float angleDegrees) {
    float radians = angleDegrees / kDegrees;
    glm::vec2 direction(std::sin(radians), std::cos(radians));
    // Dividing by the larger component pushes the unit direction out to the border: 45 degrees
    // gives (1, 1), the top-right corner.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

float RadialAngle(glm::vec2 size, glm::vec2 localPoint) {
    glm::vec2 normalised(size.x != 0.0f ? localPoint.x / size.x : 0.0f,
                         size.y != 0.0f ? localPoint.y / size.y : 0.0f);
    // Passing x before y measures from the top and clockwise; atan2 gives -180..180, so the left
    // half is shifted up by 360.
    float angle = std::atan2(normalised.x, normalised.y) * kDegrees;
    return angle < 0.0f ? angle + 360.0f : angle;
}

bool RadialFillShows(float fillAmount, float angleDegrees) {
    return fillAmount >= 1.0f || angleDegrees < fillAmount * 360.0f;
}

std::vector<glm::vec2> RadialFillPolygon(glm::vec2 size, float fillAmount) {
    std::vector<glm::vec2> fan;
    RadialFillPolygon(size, fillAmount, fan);
    return fan;
}

void RadialFillPolygon(glm::vec2 size, float fillAmount, std::vector<glm::vec2>& fan) {
    fan.clear();
    if (fillAmount <= 0.0f) return;
    float end = std::min(fillAmount, 1.0f) * 360.0f;
    glm::vec2 half = size * 0.5f;
    fan.push_back({0.0f, 0.0f});
    fan.push_back({0.0f, half.y});
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Strictly less, so a fill of 1/8 adds its corner once, as the end point. A fill of 0.5
        // ends at 180 and adds the corners at 45 and 135 before the bottom middle.
        if (corner < end) fan.push_back(BorderPoint(corner) * half);
    }
    fan.push_back(BorderPoint(end) * half);
}

}  // namespace platform
