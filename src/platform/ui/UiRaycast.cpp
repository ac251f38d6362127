/*
 * Answers whether the pointer would hit a widget by building a fresh draw list on each call and
 * raycasting it.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <vector>

namespace platform {

bool IsOverUi(const Scene& scene, glm::vec2 screenPoint) {
    std::vector<UiDrawItem> items = CollectUiDrawList(scene);
    return RaycastTop(items, glm::vec2(Input::ScreenSize()), screenPoint) != nullptr;
}

bool IsOverUi(const Canvas& canvas, glm::vec2 screenPoint) {
    std::vector<UiDrawItem> items = CollectUiDrawList(canvas.GetGameObject().GetScene());
    // Removing other canvases' items first means a widget covering this canvas from another one
    // does not count. Items carry their top-most canvas, so a nested canvas matches none.
    std::erase_if(items, [&](const UiDrawItem& item) { return item.canvas != &canvas; });
    return RaycastTop(items, glm::vec2(Input::ScreenSize()), screenPoint) != nullptr;
}

}  // namespace platform
