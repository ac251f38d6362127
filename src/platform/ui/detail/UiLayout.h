// Where a UI object sits on its canvas and on the screen.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <optional>

namespace platform {

class Canvas;
class GameObject;
class Transform;

// The top-most Canvas on the object or its ancestors (active or not), or null.
Canvas* FindCanvas(const GameObject& object);

// From the object's local units to canvas units: the local matrices from just below its canvas
// down to the object. The canvas object itself maps to the identity.
glm::mat4 LocalToCanvas(const Transform& transform);

// The point of the object's own plane under a screen point, in its local units; empty when the
// object is not under a canvas or is turned edge-on.
std::optional<glm::vec2> ScreenToLocal(const Transform& transform, glm::vec2 screenPoint);

}  // namespace platform
