// Per-frame motions in the world: a float bobbing on water and a node that follows another.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

namespace platform {
class ComponentRegistry;
class Transform;
}  // namespace platform

// Bobs up and down around its first height by `radius`, advancing `perRadian` radians a frame
// (not a second: the pace follows the frame rate).
class WarterAnimation : public platform::Component {
public:
    float radian = 0.0f;
    float perRadian = 0.05f;
    float radius = 0.2f;
    glm::vec3 oldPos{0.0f};

protected:
    void Start() override;
    void Update() override;
};

// Keeps the distance to `target` it had at its first frame.
class CameraFlow : public platform::Component {
public:
    platform::Ref<platform::Transform> target;
    glm::vec3 offset{0.0f};

    void VisitRefs(platform::RefVisitor& visit) override { visit(target); }

protected:
    void Start() override;
    void Update() override;
};

// Placed on the camera in scenes; it does nothing.
class CameraEff : public platform::Component {};

void RegisterWorldMotions(platform::ComponentRegistry& registry);
