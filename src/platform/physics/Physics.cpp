/*
 * Holds gravity and the layer pairs in one process-wide value and passes each change on to the
 * physics scenes that exist. Install ties stepping and trigger delivery to the frame loop's hooks,
 * while overlap queries go to the active scene's world.
 */
#include "platform/physics/Physics.h"

#include "platform/Log.h"
#include "platform/physics/detail/LayerMatrix.h"
#include "platform/physics/detail/PhysicsScene.h"
#include "platform/run/FrameLoop.h"
#include "platform/scene/SceneLoading.h"

#include <cmath>

namespace platform {

namespace {

struct Settings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    LayerMatrix layers;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayers;
}

}  // namespace

void Physics::Install(FrameLoop& loop) {
    // The hook's float argument is ignored; StepAll takes no step length.
    loop.Hooks().physicsStep = [](float) { PhysicsScene::StepAll(); };
    loop.Hooks().deliverTriggers = [] { PhysicsScene::DeliverAll(); };
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius,
                                              uint32_t layerMask) {
    std::vector<Collider*> found;
    Scene* scene = SceneLoading::Active();
    // With no active scene, or none with physics, the result is empty rather than an error.
    PhysicsScene* physics = scene ? PhysicsScene::Find(*scene) : nullptr;
    if (!physics) return found;
    for (ColliderId id : physics->World().OverlapSphere(centre, radius, layerMask)) {
        if (Collider* collider = physics->ColliderOf(id)) found.push_back(collider);
    }
    return found;
}

glm::vec3 Physics::Gravity() {
    return Current().gravity;
}

void Physics::SetGravity(const glm::vec3& gravity) {
    // NaN and infinities are refused, and the previous gravity stays in force.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        Log::Error("Physics: gravity must be finite");
        return;
    }
    Current().gravity = gravity;
    PhysicsScene::ForEach([&](PhysicsScene& p) { p.World().SetGravity(gravity); });
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("Physics: layer pair ({}, {}) is outside 0..31", a, b);
        return;
    }
    // The matrix stores whether a pair collides, the opposite of ignore.
    Current().layers.Set(a, b, !ignore);
    PhysicsScene::ForEach([&](PhysicsScene& p) { p.World().SetLayerCollision(a, b, !ignore); });
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // A layer outside the range answers false, without the error the setter logs.
    return ValidLayer(a) && ValidLayer(b) && !Current().layers.Collide(a, b);
}

void Physics::ResetSettings() {
    // Nothing is pushed here, so existing worlds keep their values.
    Current() = Settings{};
}

}  // namespace platform
