/*
 * Binds the free functions of CanvasScaling to this canvas's m_scaling and the current screen
 * size, which is read from Input on each call, so results follow a resize with nothing to refresh.
 */
#include "platform/ui/Canvas.h"

#include "platform/run/Input.h"

namespace platform {
namespace {

glm::vec2 Screen() {
    return glm::vec2(Input::ScreenSize());
}

}  // namespace

float Canvas::ScaleFactor() const {
    return platform::ScaleFactor(m_scaling, Screen());
}

glm::vec2 Canvas::Size() const {
    return CanvasSize(m_scaling, Screen());
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
    return platform::ScreenToCanvas(m_scaling, Screen(), screenPoint);
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    return platform::CanvasToScreen(m_scaling, Screen(), canvasPoint);
}

}  // namespace platform
