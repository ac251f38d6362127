// The widgets of a scene in drawing order, which is also the order the pointer sees them in:
// canvases by sorting order, each canvas's tree depth first (parent, then children in sibling
// order). Later items are on top.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <limits>
#include <vector>

namespace platform {

class Canvas;
class GameObject;
class Graphic;
class Scene;

// An upright box of the canvas, in its units; the unbounded one clips nothing.
struct UiClip {
    static constexpr float kFar = std::numeric_limits<float>::max();
    glm::vec2 low{-kFar}, high{kFar};

    bool Bounded() const {
        return low.x > -kFar || low.y > -kFar || high.x < kFar || high.y < kFar;
    }
    bool Contains(glm::vec2 point) const {
        return point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y;
    }
    bool operator==(const UiClip&) const = default;
};

struct UiDrawItem {
    // Both point into the scene: valid until an object is destroyed at the end of the frame.
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    glm::mat4 localToCanvas{1.0f};
    glm::vec2 size{0.0f};  // of the UiRect on the graphic's object; 0 without one
    UiClip clip;           // of the RectMasks on the way down to it
};

// Enabled graphics on active objects under enabled canvases.
std::vector<UiDrawItem> CollectUiDrawList(const Scene& scene);
// The same into `items`, reusing its storage (the renderer does this every frame).
void CollectUiDrawList(const Scene& scene, std::vector<UiDrawItem>& items);

// The object of the top-most graphic under a screen point that takes the pointer: raycastTarget
// set, the point inside its clip and every RaycastFilter on its object agreeing. Null when the
// point hits nothing.
GameObject* RaycastTop(const std::vector<UiDrawItem>& items, glm::vec2 screenSize,
                       glm::vec2 screenPoint);

}  // namespace platform
