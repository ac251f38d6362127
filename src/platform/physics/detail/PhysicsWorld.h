// A rigid-body world over Bullet: bodies and their box and sphere colliders, layers, forces,
// trigger pairs found after each fixed step, and sphere overlap queries.
#pragma once

#include "platform/physics/PhysicsTypes.h"

#include <memory>
#include <vector>

namespace platform {

class PhysicsWorld {
public:
    static constexpr float kStep = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(glm::vec3 gravity);
    glm::vec3 Gravity() const;
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // Advances one fixed step, then compares trigger overlaps with the previous step's. The events
    // stay valid until the next Step; nothing of the world may change while Bullet runs, so callers
    // deliver them afterwards.
    const std::vector<TriggerEvent>& Step();
    // Dynamic bodies that were awake in the last step, whose poses their owners read back.
    const std::vector<BodyId>& MovedBodies() const;

    // Bad definitions (mass not positive, non-finite pose) are refused with an error naming the
    // owner; the result is then an empty handle.
    BodyId CreateBody(const BodyDef& def);
    // Colliders of the body stay where they are as static colliders; bodies that rested on it
    // wake up.
    void DestroyBody(BodyId body);
    // The same, for a body whose colliders are about to be destroyed as well: they become static
    // colliders outside the world, entering it only when it is next stepped or asked, so that
    // destroying them then costs nothing.
    void DestroyBodyBeforeColliders(BodyId body);
    bool IsValid(BodyId body) const;

    // Teleports a dynamic body; a kinematic body moves there during the next step, pushing what
    // is in its way. A non-finite pose is refused.
    bool SetBodyPose(BodyId body, const Pose& pose);
    Pose BodyPose(BodyId body) const;
    bool SetMass(BodyId body, float mass);
    float Mass(BodyId body) const;
    void SetKinematic(BodyId body, bool kinematic);
    bool IsKinematic(BodyId body) const;
    void SetUseGravity(BodyId body, bool useGravity);
    bool UseGravity(BodyId body) const;
    void SetCanSleep(BodyId body, bool canSleep);
    // The lock holds until a strike or an explosion lets it go, and holds again once the body
    // rests (see docs/physics.md); setting it anew holds it at once.
    void SetVerticalLock(BodyId body, bool locked);
    bool VerticalLock(BodyId body) const;
    // Locked, but let go for now.
    bool IsLockReleased(BodyId body) const;
    // Lets a held lock go until the body rests again, as a strike would.
    void ReleaseLock(BodyId body);
    void SetConstraints(BodyId body, const BodyConstraints& constraints);
    BodyConstraints Constraints(BodyId body) const;
    void SetContinuousCollision(BodyId body, bool continuous);
    void SetVelocity(BodyId body, glm::vec3 velocity);
    glm::vec3 Velocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, glm::vec3 velocity);
    glm::vec3 AngularVelocity(BodyId body) const;
    void WakeUp(BodyId body);
    bool IsSleeping(BodyId body) const;
    uint64_t BodyUser(BodyId body) const;

    // Ignored by kinematic bodies.
    void AddForce(BodyId body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    // A continuous push from an explosion at centre with the given radius (0: no falloff); releases
    // the vertical lock of a body it reaches.
    void AddExplosionForce(BodyId body, float force, glm::vec3 centre, float radius);

    // Refused like CreateBody for bad sizes, scales, poses or layers.
    ColliderId CreateCollider(const ColliderDef& def);
    // Replaces the whole definition (shape, trigger flag, layer, owner body, pose, enabled); the
    // handle and its trigger pairs survive. A refused definition leaves the old one in place.
    bool ChangeCollider(ColliderId collider, const ColliderDef& def);
    // Ends its trigger pairs without exit events.
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    const ColliderDef* Definition(ColliderId collider) const;

    // Every enabled collider touching or inside the sphere whose layer is in layerMask, triggers
    // included, one entry each.
    std::vector<ColliderId> OverlapSphere(glm::vec3 centre, float radius,
                                          uint32_t layerMask = ~0u) const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
