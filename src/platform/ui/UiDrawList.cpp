/*
 * Flattens a scene's canvases into one back-to-front list of graphics and finds what lies under a
 * point by walking that list backwards, so drawing and pointer agree on what is on top. Collecting
 * first finds the canvases, sorts them, then descends each tree, handing every child its
 * accumulated matrix and the clip of the masks above it. Hit testing needs nothing else but the
 * list, the screen size and the filters on the objects.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/detail/UiGeometry.h"

#include <glm/common.hpp>

#include <cstddef>
#include <utility>

namespace platform {
namespace {

// Top-most canvases in scene order; a Canvas inside another canvas's tree is part of that tree.
void FindCanvases(const Transform& at, std::vector<const Canvas*>& found) {
    // The search stops at the first canvas on each path, so the sorting order of a canvas nested
    // in it has no effect. Enabled state is not tested here: a disabled canvas still ends the
    // search, and nothing below it is collected.
    if (const Canvas* canvas = at.GetGameObject().GetComponent<Canvas>()) {
        found.push_back(canvas);
        return;
    }
    for (const Transform* child : at.Children())
        FindCanvases(*child, found);
}

// The clip narrowed to the upright box round a rect placed by matrix.
UiClip Narrow(UiClip clip, const glm::mat4& matrix, glm::vec2 size) {
    glm::vec2 half = size * 0.5f;
    // Starts inside out, so the first corner sets both bounds.
    glm::vec2 low{UiClip::kFar}, high{-UiClip::kFar};
    // All four corners are needed because the matrix may rotate the rect: a 100 by 100 rect turned
    // by 45 degrees reaches about 70.7 from its centre, not 50, and the clip is that larger box.
    for (glm::vec2 corner : {-half, half, glm::vec2(-half.x, half.y), glm::vec2(half.x, -half.y)}) {
        glm::vec2 at(matrix * glm::vec4(corner, 0.0f, 1.0f));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    // The intersection of both boxes. When they do not meet, low ends up above high (0..100 with
    // 150..250 gives low 150, high 100) and Contains is false for every point.
    clip.low = glm::max(clip.low, low);
    clip.high = glm::min(clip.high, high);
    return clip;
}

// The clip is passed by value, so a mask narrows it for its own object and descendants but not for
// its siblings.
void CollectTree(const Transform& at, const glm::mat4& matrix, const Canvas& canvas, UiClip clip,
                 std::vector<UiDrawItem>& items) {
    const GameObject& object = at.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    const UiRect* rect = object.GetComponent<UiRect>();
    const RectMask* mask = object.GetComponent<RectMask>();
    // Done before the graphics are added, so a mask also clips the graphics on its own object.
    // Without a UiRect it clips nothing.
    if (rect && mask && mask->Enabled()) clip = Narrow(clip, matrix, rect->m_size);
    for (const auto& component : object.Components()) {
        auto* graphic = ComponentAs<Graphic>(component.get());
        if (graphic && graphic->Enabled())
            items.push_back(
                {graphic, &canvas, matrix, rect ? rect->m_size : glm::vec2(0.0f), clip});
    }
    // The parent's matrix goes on the left, so a point passes through the child's transform first.
    for (const Transform* child : at.Children())
        CollectTree(*child, matrix * child->LocalMatrix(), canvas, clip, items);
}

// True when the object has no active filter; one refusal is enough to reject the point.
bool FiltersAgree(const GameObject& object, glm::vec2 screenPoint) {
    for (const auto& component : object.Components()) {
        auto* filter = ComponentAs<const RaycastFilter>(component.get());
        if (filter && component->IsActiveAndEnabled() && !filter->RaycastLocationValid(screenPoint))
            return false;
    }
    return true;
}

}  // namespace

std::vector<UiDrawItem> CollectUiDrawList(const Scene& scene) {
    std::vector<UiDrawItem> items;
    CollectUiDrawList(scene, items);
    return items;
}

void CollectUiDrawList(const Scene& scene, std::vector<UiDrawItem>& items) {
    // Kept between calls for its storage only, hence the clear before use.
    thread_local std::vector<const Canvas*> canvases;
    canvases.clear();
    items.clear();
    for (const Transform* root : scene.Roots())
        FindCanvases(*root, canvases);
    // Stable, and without the scratch buffer std::stable_sort allocates each frame: a scene has
    // only a few canvases.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i;
             j > 0 && canvases[j]->m_sortingOrder < canvases[j - 1]->m_sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    // The canvas's own transform is left out: its tree starts from the identity, so matrices lead
    // to canvas units.
    for (const Canvas* canvas : canvases) {
        if (canvas->IsActiveAndEnabled())
            CollectTree(canvas->GetTransform(), glm::mat4(1.0f), *canvas, {}, items);
    }
}

GameObject* RaycastTop(const std::vector<UiDrawItem>& items, glm::vec2 screenSize,
                       glm::vec2 screenPoint) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->m_raycastTarget) continue;
        // Converted per item, since each canvas has its own scaling.
        glm::vec2 point = ScreenToCanvas(it->canvas->m_scaling, screenSize, screenPoint);
        GameObject& object = it->graphic->GetGameObject();
        // An item that fails a test does not block the point; the search goes on to the one
        // beneath. RectHit refuses a size of 0, so a graphic without a UiRect is never hit.
        // Filters get the screen point, not the canvas one.
        if (it->clip.Contains(point) && RectHit(it->localToCanvas, it->size, point) &&
            FiltersAgree(object, screenPoint))
            return &object;
    }
    return nullptr;
}

}  // namespace platform
