// A physics body for its GameObject: colliders on the object and below it (down to the next
// Rigidbody) move with it. Dynamic bodies write their pose to the transform after each step;
// kinematic bodies follow their transform.
#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

#include <optional>

namespace platform {

class PhysicsScene;

// Freezes in world axes; the values can be or-ed together.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    // Copies the settings, not the body.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float Mass() const { return m_mass; }
    // Not positive or not a number: refused with an error naming the object.
    void SetMass(float mass);
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity);
    RigidbodyConstraints Constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Moves only vertically and never turns; what keeps resting tower cells standing. A strike
    // or an explosion lets it go until the body rests again (see docs/physics.md).
    bool VerticalLock() const { return m_verticalLock; }
    void SetVerticalLock(bool locked);
    // Locked, but let go for now.
    bool IsLockReleased() const;
    // Lets a held lock go until the body rests again, as a strike would.
    void ReleaseLock();
    bool CanSleep() const { return m_canSleep; }
    void SetCanSleep(bool canSleep);
    CollisionDetectionMode DetectionMode() const { return m_detectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    void WakeUp();
    bool IsSleeping() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Default force mode; radius 0 pushes with the full force at any distance.
    void AddExplosionForce(float force, const glm::vec3& centre, float radius);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    friend class Collider;

    BodyDef Definition() const;
    // Makes the body (refused for a bad mass) and takes over the colliders below.
    void CreateBody();

    float m_mass = 1.0f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    bool m_verticalLock = false;
    bool m_canSleep = true;
    CollisionDetectionMode m_detectionMode = CollisionDetectionMode::Discrete;

    // While enabled: the scene's physics (owned by its registry) and the body in it.
    PhysicsScene* m_physics = nullptr;
    BodyId m_body;
    Pose m_syncedPose;  // the transform's world pose when it last met the body's
    // World pose and scale of the object while the scene reads the transforms before a step.
    std::optional<ScaledPose> m_stepPose;
    uint64_t m_syncedChain = 0;  // ChainVersion of the transform when last compared
    bool m_wroteBack = false;    // its pose came from the world in this step
};

}  // namespace platform
