/*
 * Converts between an object's centred local rect and the screen, going through the units of the
 * canvas above it.
 */
#include "platform/ui/UiPlacement.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/detail/UiGeometry.h"
#include "platform/ui/detail/UiLayout.h"

namespace platform {

std::array<glm::vec2, 4> ScreenCorners(const Transform& transform) {
    const Canvas* canvas = FindCanvas(transform.GetGameObject());
    if (!canvas) return {};
    const UiRect* rect = transform.GetGameObject().GetComponent<UiRect>();
    glm::vec2 half = rect ? rect->m_size * 0.5f : glm::vec2(0.0f);
    glm::mat4 toCanvas = LocalToCanvas(transform);
    // Rotation and scale are applied to each corner separately, so the result can be a tilted
    // quad, and the names bottom-left and so on refer to the unrotated rect.
    auto corner = [&](float x, float y) {
        return canvas->CanvasToScreen(glm::vec2(toCanvas * glm::vec4(x, y, 0.0f, 1.0f)));
    };
    return {corner(-half.x, -half.y), corner(-half.x, half.y), corner(half.x, half.y),
            corner(half.x, -half.y)};
}

bool ScreenPointInRect(const Transform& transform, glm::vec2 screenPoint) {
    const UiRect* rect = transform.GetGameObject().GetComponent<UiRect>();
    auto local = ScreenToLocal(transform, screenPoint);
    // A rect with zero or negative width or height contains no point, not even its centre.
    return rect && local && RectContains(rect->m_size, *local);
}

Canvas* CanvasOf(const GameObject& object) {
    return FindCanvas(object);
}

}  // namespace platform
