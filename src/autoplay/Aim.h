// Where to tap to send the loaded ball at a point, and which cell a ball flying along a line
// meets first: a practised player's feel for the shot. The ball flies about 700 units a second,
// so over the tower's few units its path is a straight line along the push of the tap.
#pragma once

#include "autoplay/Sight.h"

#include <glm/vec2.hpp>

#include <optional>

class MainGameView;

namespace autoplay {

// The taps of a screen: its size and aiming area, in pixels from the bottom left.
struct Aiming {
    glm::vec2 screen{720.0f, 1280.0f};
    glm::vec2 areaTopLeft{-360.0f, 640.0f};  // the aiming markers, canvas units
    glm::vec2 areaBottomRight{360.0f, -640.0f};
    bool testLayout = false;
};
Aiming AimingOf(const MainGameView& screen);

// The ball's place and the camera's turn after the view turns by `degrees`.
struct View {
    glm::vec3 ballAt{0.0f};
    glm::quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
View Turned(const Sight& sight, float degrees);

// The canvas band taps keep to: clear of the counters above and the ball and boosters below.
constexpr float kTapHalfWidth = 340.0f;
constexpr float kTapTop = 470.0f;
constexpr float kTapBottom = -340.0f;

// The pixel to tap so the ball flies from the view's ball towards target, or nothing when that
// tap would fall outside the band or the target lies behind the ball.
std::optional<glm::vec2> TapFor(const Aiming& aiming, const View& view, glm::vec3 target);

// The first cell a ball from `from` along `direction` touches, or -1 for none.
int FirstHit(const Sight& sight, glm::vec3 from, glm::vec3 direction);

// A screen pixel for a canvas position, the canvas matched to the screen's width.
glm::vec2 CanvasToPixel(const Aiming& aiming, glm::vec2 canvas);

}  // namespace autoplay
