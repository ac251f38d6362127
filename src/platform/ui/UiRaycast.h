// Whether a screen point lies over the UI: the same test the event system makes before it sends
// the pointer's events, for code that must know if a touch belongs to a widget or to the world.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

class Canvas;
class Scene;

// Over a widget that takes the pointer, on any canvas of the scene (screen pixels, bottom-left
// origin, on the screen Input reports).
bool IsOverUi(const Scene& scene, glm::vec2 screenPoint);
// The same, on that canvas's widgets only.
bool IsOverUi(const Canvas& canvas, glm::vec2 screenPoint);

}  // namespace platform
