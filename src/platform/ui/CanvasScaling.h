// How a canvas of fixed reference size maps onto a screen of any size: one uniform scale factor,
// the canvas origin at the screen centre. Screen positions are pixels from the bottom-left corner,
// y up, as Input reports them.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

// Which reference side keeps its length on screen; the other side grows or shrinks with the aspect.
enum class CanvasMatch { Width, Height };

struct CanvasScaling {
    glm::vec2 reference{720.0f, 1280.0f};
    CanvasMatch match = CanvasMatch::Width;
};

// Screen pixels per canvas unit. A screen with a zero side gives 1 so that nothing divides by 0.
float ScaleFactor(const CanvasScaling& scaling, glm::vec2 screenSize);
// The canvas's visible size in canvas units.
glm::vec2 CanvasSize(const CanvasScaling& scaling, glm::vec2 screenSize);
glm::vec2 ScreenToCanvas(const CanvasScaling& scaling, glm::vec2 screenSize, glm::vec2 screenPoint);
glm::vec2 CanvasToScreen(const CanvasScaling& scaling, glm::vec2 screenSize, glm::vec2 canvasPoint);

}  // namespace platform
