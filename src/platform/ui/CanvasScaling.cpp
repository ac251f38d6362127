/*
 * Derives one uniform scale from the side that match selects and builds the size and both point
 * conversions on it, so the two conversions undo each other.
 */
#include "platform/ui/CanvasScaling.h"

namespace platform {

float ScaleFactor(const CanvasScaling& scaling, glm::vec2 screenSize) {
    bool byWidth = scaling.match == CanvasMatch::Width;
    float screen = byWidth ? screenSize.x : screenSize.y;
    float reference = byWidth ? scaling.reference.x : scaling.reference.y;
    if (screen <= 0.0f || reference <= 0.0f) return 1.0f;
    // By width, a 1080 x 2400 screen over a 720 x 1280 reference gives 1080 / 720 = 1.5, and
    // CanvasSize then gives 720 x 1600.
    return screen / reference;
}

glm::vec2 CanvasSize(const CanvasScaling& scaling, glm::vec2 screenSize) {
    return screenSize / ScaleFactor(scaling, screenSize);
}

glm::vec2 ScreenToCanvas(const CanvasScaling& scaling, glm::vec2 screenSize,
                         glm::vec2 screenPoint) {
    return (screenPoint - screenSize * 0.5f) / ScaleFactor(scaling, screenSize);
}

glm::vec2 CanvasToScreen(const CanvasScaling& scaling, glm::vec2 screenSize,
                         glm::vec2 canvasPoint) {
    return canvasPoint * ScaleFactor(scaling, screenSize) + screenSize * 0.5f;
}

}  // namespace platform
