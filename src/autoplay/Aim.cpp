/*
 * Finds the pixel for a wanted flight direction by inverting the push that ShotForce gives for a
 * tap. AimingOf gathers the screen's measures, and Turned works out ball and camera for a view not
 * yet turned, so TapFor can solve for either. FirstHit answers the opposite question, what a given
 * line meets. No state is kept between calls.
 */
#include "autoplay/Aim.h"

#include "gamescreen/MainGameView.h"
#include "gamescreen/ShotForce.h"
#include "gamescreen/ShotPath.h"
#include "platform/run/Input.h"
#include "platform/scene/Transform.h"
#include "rules/AppConst.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace autoplay {
namespace {

float PixelsPerCanvasUnit(const Aiming& aiming) {
    return aiming.screen.x / 720.0f;
}

glm::vec3 Push(const Aiming& aiming, glm::vec2 pixel) {
    return ShotForce(aiming.areaTopLeft, aiming.areaBottomRight, aiming.screen, pixel,
                     aiming.testLayout);
}

}  // namespace

Aiming AimingOf(const MainGameView& screen) {
    Aiming aiming;
    aiming.screen = platform::Input::ScreenSize();
    if (screen.m_sizePos1) aiming.areaTopLeft = glm::vec2(screen.m_sizePos1->LocalPosition());
    if (screen.m_sizePos2) aiming.areaBottomRight = glm::vec2(screen.m_sizePos2->LocalPosition());
    aiming.testLayout = AppConst::m_isTest;
    return aiming;
}

View Turned(const Sight& sight, float degrees) {
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    // Ball offset and camera take the same turn, so the ball seen from the pivot keeps its place
    // in the camera's frame.
    return {sight.pivot + turn * (sight.ballAt - sight.pivot), turn * sight.cameraRotation};
}

std::optional<glm::vec2> TapFor(const Aiming& aiming, const View& view, glm::vec3 target) {
    glm::vec3 d = glm::inverse(view.cameraRotation) * (target - view.ballAt);
    if (d.z <= 0.0f) return std::nullopt;
    // The push is affine in the pointer, each axis on its own; its forward part is fixed.
    glm::vec3 origin = Push(aiming, {0.0f, 0.0f});
    // One probe at (1, 1) gives both slopes, push per pixel, because neither axis affects the
    // other.
    glm::vec3 unit = Push(aiming, {1.0f, 1.0f}) - origin;
    if (unit.x == 0.0f || unit.y == 0.0f) return std::nullopt;
    // Stretches d until its forward part equals the push's: with origin.z 10 and d.z 5 the scale
    // is 2, so a d.x of 1 needs a sideways push of 2.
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
        const SeenCell& cell = sight.cells[i];
        float t = shotpath::Entry({cell.centre, cell.rotation, cell.half}, from, direction,
                                  shotpath::kBallReach);
        // Strictly nearer wins: on a tie the lower index stays, and an entry at infinity leaves
        // best at -1.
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
