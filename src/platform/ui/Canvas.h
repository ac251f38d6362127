// The root of a UI tree: maps the reference canvas onto the screen that Input reports. Only the
// top-most Canvas of a tree counts; its own transform is ignored (the canvas is the screen).
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/CanvasScaling.h"

#include <glm/vec2.hpp>

namespace platform {

class Canvas : public Component {
public:
    CanvasScaling m_scaling;
    // Canvases draw in this order, lowest first; ties in scene order. Later drawn is on top.
    int m_sortingOrder = 0;

    // Screen pixels per canvas unit on the current screen.
    float ScaleFactor() const;
    // The visible canvas in canvas units.
    glm::vec2 Size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
};

}  // namespace platform
