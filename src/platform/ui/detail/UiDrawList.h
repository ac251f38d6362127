// The widgets of a scene in drawing order, which is also the order the pointer sees them in:
// canvases by sorting order, each canvas's tree depth first (parent, then children in sibling
// order). Later items are on top.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace platform {

class Canvas;
class GameObject;
class Graphic;
class Scene;

struct UiDrawItem {
    // Both point into the scene: valid until an object is destroyed at the end of the frame.
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    glm::mat4 localToCanvas{1.0f};
    glm::vec2 size{0.0f};  // of the UiRect on the graphic's object; 0 without one
};

// Enabled graphics on active objects under enabled canvases.
std::vector<UiDrawItem> CollectUiDrawList(const Scene& scene);
// The same into `items`, reusing its storage (the renderer does this every frame).
void CollectUiDrawList(const Scene& scene, std::vector<UiDrawItem>& items);

// The object of the top-most graphic under a screen point that takes the pointer: raycastTarget
// set and every RaycastFilter on its object agreeing. Null when the point hits nothing.
GameObject* RaycastTop(const std::vector<UiDrawItem>& items, glm::vec2 screenSize,
                       glm::vec2 screenPoint);

}  // namespace platform
