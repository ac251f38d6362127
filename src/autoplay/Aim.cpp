/*
 * Converts between points in the world and taps on the screen, and finds the cell a straight shot
 * meets first. AimingOf captures the screen's measurements and Turned predicts the view after a
 * turn; TapFor combines both to work the game's own ShotForce backwards from a target to a pixel.
 * FirstHit tests every seen cell through Entry and keeps the nearest. The functions keep no state
 * between calls.
 */
#include "autoplay/Aim.h"

#include "gamescreen/MainGameView.h"
#include "gamescreen/ShotForce.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "rules/AppConst.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace autoplay {
namespace {

// The ball's trigger sphere, whose touch with a cell is the contact.
constexpr float kBallReach = 0.55f;

// The canvas is 720 units wide, so a 1440 px wide screen gives 2 pixels per unit; height uses the
// same factor.
float PixelsPerCanvasUnit(const Aiming& aiming) {
    return aiming.screen.x / 720.0f;
}

glm::vec3 Push(const Aiming& aiming, glm::vec2 pixel) {
    return ShotForce(aiming.areaTopLeft, aiming.areaBottomRight, aiming.screen, pixel,
                     aiming.testLayout);
}

// Where a line enters a box inflated by the ball's reach, as a distance along it; infinity when
// it misses or the box lies behind.
float Entry(const SeenCell& cell, glm::vec3 from, glm::vec3 direction) {
    // Turning the line into the box's own frame lets each axis be tested alone. Rotation keeps
    // lengths, so the result still holds along the original direction.
    glm::quat back = glm::inverse(cell.rotation);
    glm::vec3 o = back * (from - cell.centre);
    glm::vec3 d = back * direction;
    // Starting near at 0 makes a start inside the box return 0, and a box behind ends with far
    // below near, which is a miss.
    float near = 0.0f, far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float half = cell.half[axis] + kBallReach;
        // A line parallel to this pair of faces would divide by almost zero. It misses if it runs
        // outside them; otherwise this axis sets no limit.
        if (std::abs(d[axis]) < 1e-9f) {
            if (std::abs(o[axis]) > half) return std::numeric_limits<float>::infinity();
            continue;
        }
        // With half 1, o -5 and d 1, the line enters at 4 and leaves at 6.
        float t1 = (-half - o[axis]) / d[axis];
        float t2 = (half - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return std::numeric_limits<float>::infinity();
    }
    return near;
}

}  // namespace

Aiming AimingOf(const MainGameView& screen) {
    Aiming aiming;
    aiming.screen = platform::Input::ScreenSize();
    // A missing marker leaves the default corner from Aiming in place.
    if (screen.m_sizePos1) aiming.areaTopLeft = glm::vec2(screen.m_sizePos1->LocalPosition());
    if (screen.m_sizePos2) aiming.areaBottomRight = glm::vec2(screen.m_sizePos2->LocalPosition());
    aiming.testLayout = AppConst::m_isTest;
    return aiming;
}

View Turned(const Sight& sight, float degrees) {
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return {sight.pivot + turn * (sight.ballAt - sight.pivot), turn * sight.cameraRotation};
}

std::optional<glm::vec2> TapFor(const Aiming& aiming, const View& view, glm::vec3 target) {
    glm::vec3 d = glm::inverse(view.cameraRotation) * (target - view.ballAt);
    if (d.z <= 0.0f) return std::nullopt;
    // The push is affine in the pointer, each axis on its own; its forward part is fixed.
    glm::vec3 origin = Push(aiming, {0.0f, 0.0f});
    // Two sample pushes are enough: origin is the push at pixel 0 and unit is the change per pixel
    // on each axis.
    glm::vec3 unit = Push(aiming, {1.0f, 1.0f}) - origin;
    if (unit.x == 0.0f || unit.y == 0.0f) return std::nullopt;
    // Scales the target direction until its forward part equals the push's, then solves each axis.
    // With origin.x -10, origin.z 20, unit.x 0.05 and d (1, 0, 4), scale is 5 and pixel.x is (5 +
    // 10) / 0.05 = 300.
    float scale = origin.z / d.z;
    glm::vec2 pixel{(d.x * scale - origin.x) / unit.x, (d.y * scale - origin.y) / unit.y};
    glm::vec2 canvas = (pixel - aiming.screen * 0.5f) / PixelsPerCanvasUnit(aiming);
    if (std::abs(canvas.x) > kTapHalfWidth || canvas.y > kTapTop || canvas.y < kTapBottom)
        return std::nullopt;
    return pixel;
}

int FirstHit(const Sight& sight, glm::vec3 from, glm::vec3 direction) {
    int best = -1;
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < sight.cells.size(); ++i) {
        float t = Entry(sight.cells[i], from, direction);
        // The strict comparison keeps the lower index on a tie, and a miss at infinity never
        // replaces -1.
        if (t < nearest) {
            nearest = t;
            best = static_cast<int>(i);
        }
    }
    return best;
}

glm::vec2 CanvasToPixel(const Aiming& aiming, glm::vec2 canvas) {
    return canvas * PixelsPerCanvasUnit(aiming) + aiming.screen * 0.5f;
}

}  // namespace autoplay
