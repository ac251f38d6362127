// Tutorial spotlights: an overlay that darkens the screen but for a hole over a target widget.
// The hole starts as large as the screen and shrinks onto the target (critically damped, about
// _shrinkTime seconds); touches on the target pass through the overlay.
#pragma once

#include "platform/resources/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>

namespace platform {
class Canvas;
class ComponentRegistry;
}  // namespace platform

// Lets touches through the overlay on the target's rect only; without a target it takes all.
class GuidanceEventPenetrate : public platform::Component, public platform::RaycastFilter {
public:
    platform::Ref<platform::Image> _targetImage;

    void SetTargetImage(platform::Image* target) { _targetImage = target; }
    bool RaycastLocationValid(glm::vec2 screenPoint) const override;
    void VisitRefs(platform::RefVisitor& visit) override { visit(_targetImage); }
};

// What both spotlights share: the overlay's material, the canvas and the target's place.
class GuidanceController : public platform::Component {
public:
    platform::Ref<platform::Image> Target;
    std::array<glm::vec2, 4> _corners{};  // scratch: bottom-left, top-left, top-right, bottom-right
    glm::vec2 _center{0.0f};
    std::shared_ptr<platform::Material> _material;
    float _shrinkTime = 0.5f;

    // A screen point (the x and y of `world`) in the canvas's units.
    static glm::vec2 WorldToCanvasPos(const platform::Canvas& canvas, glm::vec2 world);
    void VisitRefs(platform::RefVisitor& visit) override { visit(Target); }

protected:
    // The overlay's material, made with the shader when the overlay has none of it.
    platform::Material* OverlayMaterial(const char* shader);
    // The canvas on the object named "Canvas"; the target's corners and the centre into
    // _corners and _center, "_Center" written. Null without canvas or target.
    const platform::Canvas* PlaceOverTarget(const char* shader);
    // The canvas's own corners, in its units, in the same order.
    static std::array<glm::vec2, 4> CanvasCorners(const platform::Canvas& canvas);
};

class RectGuidanceController : public GuidanceController {
public:
    float _targetWidth = 0.0f, _targetHeight = 0.0f;  // halves
    float _currentWidth = 0.0f, _currentHeight = 0.0f;
    platform::Ref<GuidanceEventPenetrate> _eventPenetrate;
    float _shrinkVelocityX = 0.0f, _shrinkVelocityY = 0.0f;

    void setGuideTarget(platform::Image* target) { Target = target; }
    void showGuide();
    void VisitRefs(platform::RefVisitor& visit) override;

protected:
    void Update() override;

private:
    void WriteSliders();
};

class CircleGuidanceController : public GuidanceController {
public:
    float _radius = 0.0f;
    float _currentRadius = 0.0f;
    float _shrinkVelocity = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

void RegisterGuidance(platform::ComponentRegistry& registry);
