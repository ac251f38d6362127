// Where a UI object's rect lies on the screen, for components that place things over widgets
// (a spotlight over a button) or test a touch against one.
#pragma once

#include <glm/vec2.hpp>

#include <array>

namespace platform {

class Canvas;
class GameObject;
class Transform;

// The rect's corners in screen pixels: bottom-left, top-left, top-right, bottom-right. Without a
// UiRect the rect has no size; outside a canvas every corner is at the origin.
std::array<glm::vec2, 4> ScreenCorners(const Transform& transform);

// Whether the screen point lies on the object's rect (edges included).
bool ScreenPointInRect(const Transform& transform, glm::vec2 screenPoint);

// The top-most canvas over the object, or null.
Canvas* CanvasOf(const GameObject& object);

}  // namespace platform
