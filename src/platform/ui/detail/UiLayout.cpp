/*
 * Places widgets by walking up the chain of parent transforms. A screen point is first turned into
 * canvas units by the canvas itself, then taken into the widget's plane with the matrix that the
 * walk has built.
 */
#include "platform/ui/detail/UiLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/UiGeometry.h"

namespace platform {

Canvas* FindCanvas(const GameObject& object) {
    Canvas* found = nullptr;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        // The walk goes on after a match, so an outer canvas replaces a nested one.
        if (Canvas* canvas = at->GetGameObject().GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

glm::mat4 LocalToCanvas(const Transform& transform) {
    Canvas* canvas = FindCanvas(transform.GetGameObject());
    const Transform* stop = canvas ? &canvas->GetTransform() : nullptr;
    glm::mat4 matrix(1.0f);
    // Parents multiply from the left, so a point meets the object's own matrix first. Without a
    // canvas the walk runs to the root.
    for (const Transform* at = &transform; at && at != stop; at = at->Parent())
        matrix = at->LocalMatrix() * matrix;
    return matrix;
}

std::optional<glm::vec2> ScreenToLocal(const Transform& transform, glm::vec2 screenPoint) {
    Canvas* canvas = FindCanvas(transform.GetGameObject());
    if (!canvas) return std::nullopt;
    return CanvasToLocal(LocalToCanvas(transform), canvas->ScreenToCanvas(screenPoint));
}

}  // namespace platform
