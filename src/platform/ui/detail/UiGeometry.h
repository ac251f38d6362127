// Hit-test maths for widgets: a widget is a rect of a given size centred on its own origin, placed
// on the canvas by a local-to-canvas matrix, and looked at straight along the canvas's z axis.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <optional>

namespace platform {

// The point of the widget's own plane (z = 0) that lies under a canvas point; empty when the
// widget is turned edge-on (or scaled to nothing) and so covers no area.
std::optional<glm::vec2> CanvasToLocal(const glm::mat4& localToCanvas, glm::vec2 canvasPoint);

// Edges count as inside; a rect without area contains nothing.
bool RectContains(glm::vec2 size, glm::vec2 localPoint);

bool RectHit(const glm::mat4& localToCanvas, glm::vec2 size, glm::vec2 canvasPoint);

}  // namespace platform
