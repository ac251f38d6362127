/*
 * Places a hole in an overlay over a target and shrinks it there frame by frame. PlaceOverTarget
 * turns the target's corners and centre into canvas units and prepares the material; each
 * controller then takes its start size from the canvas's corners, and its Update damps that
 * towards the target's size and writes it to the shader. The rectangle starts when showGuide is
 * called, the circle in Start, and Target must be set before either. GuidanceEventPenetrate
 * separately decides which touches the overlay takes.
 */
#include "effects/Guidance.h"

#include "platform/anim/SmoothDamp.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiPlacement.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

constexpr const char* kRectShader = "UI/RectGuidance";
constexpr const char* kCircleShader = "UI/CircleGuidance";

// Looks at root objects only, and the first one named "Canvas" ends the search.
const platform::Canvas* FindCanvasObject(const platform::Scene& scene) {
    for (const platform::Transform* root : scene.Roots()) {
        const platform::GameObject& object = root->GetGameObject();
        if (object.Name() == "Canvas") return object.GetComponent<platform::Canvas>();
    }
    return nullptr;
}

}  // namespace

bool GuidanceEventPenetrate::RaycastLocationValid(glm::vec2 screenPoint) const {
    if (!_targetImage) return true;
    // True means the overlay takes the touch, so a point inside the target's rect must give false
    // to reach what lies beneath.
    return !platform::ScreenPointInRect(_targetImage->GetTransform(), screenPoint);
}

glm::vec2 GuidanceController::WorldToCanvasPos(const platform::Canvas& canvas, glm::vec2 world) {
    return canvas.ScreenToCanvas(world);
}

platform::Material* GuidanceController::OverlayMaterial(const char* shader) {
    auto* overlay = GetGameObject().GetComponent<platform::Image>();
    if (!overlay) return nullptr;
    // A material that already has the right shader is reused, so guiding again does not replace
    // it.
    if (!overlay->m_material || overlay->m_material->Shader() != shader) {
        overlay->m_material = std::make_shared<platform::Material>("", platform::Color{1, 1, 1, 1},
                                                                   "", glm::vec2(0.0f));
        overlay->m_material->SetShader(shader);
    }
    _material = overlay->m_material;
    return _material.get();
}

const platform::Canvas* GuidanceController::PlaceOverTarget(const char* shader) {
    const platform::Canvas* canvas = FindCanvasObject(GetGameObject().GetScene());
    if (!canvas || !Target) return nullptr;
    std::array<glm::vec2, 4> screen = platform::ScreenCorners(Target->GetTransform());
    for (std::size_t i = 0; i < 4; ++i)
        _corners[i] = WorldToCanvasPos(*canvas, screen[i]);
    // Half of each of the two edges leaving corner 0 leads to the middle, even for a rotated rect.
    // Corners (100, 100), (100, 200), (300, 200), (300, 100) give (200, 150).
    glm::vec2 middle = screen[0] + (screen[3] - screen[0]) * 0.5f + (screen[1] - screen[0]) * 0.5f;
    _center = WorldToCanvasPos(*canvas, middle);
    // An overlay without an image still yields the canvas, so callers must check _material for
    // themselves.
    if (platform::Material* material = OverlayMaterial(shader))
        material->SetVector("_Center", {_center.x, _center.y, 0.0f, 0.0f});
    return canvas;
}

std::array<glm::vec2, 4> GuidanceController::CanvasCorners(const platform::Canvas& canvas) {
    // The canvas's origin is its middle: a size of 1080 by 1920 runs from (-540, -960) to (540,
    // 960).
    glm::vec2 half = canvas.Size() * 0.5f;
    return {glm::vec2(-half.x, -half.y), glm::vec2(-half.x, half.y), glm::vec2(half.x, half.y),
            glm::vec2(half.x, -half.y)};
}

void RectGuidanceController::VisitRefs(platform::RefVisitor& visit) {
    // The base visits Target; leaving out this call would hide that reference from the visitor.
    GuidanceController::VisitRefs(visit);
    visit(_eventPenetrate);
}

void RectGuidanceController::showGuide() {
    _eventPenetrate = GetGameObject().GetComponent<GuidanceEventPenetrate>();
    if (_eventPenetrate) _eventPenetrate->SetTargetImage(Target.Get());
    const platform::Canvas* canvas = PlaceOverTarget(kRectShader);
    if (!canvas) return;
    // Half the bottom edge and half the left edge, read from _corners, which PlaceOverTarget has
    // just filled.
    _targetWidth = glm::distance(_corners[0], _corners[3]) / 2.0f;
    _targetHeight = glm::distance(_corners[0], _corners[1]) / 2.0f;
    std::array<glm::vec2, 4> screen = CanvasCorners(*canvas);
    for (std::size_t i = 0; i < 4; ++i) {
        float distance = glm::distance(screen[i], _center);
        // Corners 0 and 2 feed the width, 1 and 3 the height. On a 1080 by 1920 canvas with the
        // target centred, every distance is about 1101, so both start there. The maximum lets a
        // repeated guide open the hole again but never makes it smaller at once.
        float& current = i % 2 == 0 ? _currentWidth : _currentHeight;
        current = std::max(current, distance);
    }
    WriteSliders();
}

void RectGuidanceController::WriteSliders() {
    if (!_material) return;
    _material->SetFloat("_SliderX", _currentWidth);
    _material->SetFloat("_SliderY", _currentHeight);
}

void RectGuidanceController::Update() {
    float dt = platform::Time::DeltaTime();
    float width =
        platform::SmoothDamp(_currentWidth, _targetWidth, _shrinkVelocityX, _shrinkTime, dt);
    float height =
        platform::SmoothDamp(_currentHeight, _targetHeight, _shrinkVelocityY, _shrinkTime, dt);
    // Once damping no longer changes either size, the material is left alone.
    if (width == _currentWidth && height == _currentHeight) return;
    _currentWidth = width;
    _currentHeight = height;
    WriteSliders();
}

void CircleGuidanceController::Start() {
    const platform::Canvas* canvas = PlaceOverTarget(kCircleShader);
    if (!canvas) return;
    // Half the diagonal, so the final circle passes through the target's corners and encloses it:
    // 60 by 80 gives a radius of 50.
    _radius = glm::distance(_corners[0], _corners[2]) / 2.0f;
    for (glm::vec2 corner : CanvasCorners(*canvas))
        _currentRadius = std::max(_currentRadius, glm::distance(corner, _center));
    if (_material) _material->SetFloat("_Slider", _currentRadius);
}

void CircleGuidanceController::Update() {
    // Also the guard for a Start that found no canvas or target: with no material the radius stays
    // as it is.
    if (!_material) return;
    float radius = platform::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime,
                                        platform::Time::DeltaTime());
    if (radius == _currentRadius) return;
    _currentRadius = radius;
    _material->SetFloat("_Slider", _currentRadius);
}

void RegisterGuidance(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<GuidanceEventPenetrate>(
        "GuidanceEventPenetrate", {Field("_targetImage", &GuidanceEventPenetrate::_targetImage)});
    registry.Add<RectGuidanceController>(
        "RectGuidanceController", {Field("Target", &RectGuidanceController::Target),
                                   Field("_shrinkTime", &RectGuidanceController::_shrinkTime)});
    registry.Add<CircleGuidanceController>(
        "CircleGuidanceController", {Field("Target", &CircleGuidanceController::Target),
                                     Field("_shrinkTime", &CircleGuidanceController::_shrinkTime)});
}
