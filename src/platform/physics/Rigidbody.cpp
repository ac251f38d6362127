/*
 * Ties a component's settings to a body in the scene's physics world. The settings live in the
 * component and survive without a body; velocities, sleep and lock state live only in the world.
 * Enabling registers the component and creates the body, which then claims the colliders below it;
 * disabling destroys the body and lets those colliders find another owner. The body may be
 * refused, so the calls that forward to the world check m_body first.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/PhysicsScene.h"
#include "platform/physics/detail/TransformPose.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace platform {

namespace {

bool Has(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

BodyConstraints ToBody(RigidbodyConstraints c) {
    using R = RigidbodyConstraints;
    // The order must match the fields of BodyConstraints. FreezeRotation is 112 = 16 + 32 + 64, so
    // it sets the last three and leaves the position axes free.
    return {Has(c, R::FreezePositionX), Has(c, R::FreezePositionY), Has(c, R::FreezePositionZ),
            Has(c, R::FreezeRotationX), Has(c, R::FreezeRotationY), Has(c, R::FreezeRotationZ)};
}

}  // namespace

// m_physics and m_body keep their empty defaults: the copy gets a body of its own when it is
// enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      m_mass(other.m_mass),
      m_isKinematic(other.m_isKinematic),
      m_useGravity(other.m_useGravity),
      m_constraints(other.m_constraints),
      m_verticalLock(other.m_verticalLock),
      m_canSleep(other.m_canSleep),
      m_detectionMode(other.m_detectionMode) {}

Rigidbody::~Rigidbody() {
    if (m_physics) OnDisable();
}

BodyDef Rigidbody::Definition() const {
    BodyDef def;
    def.name = GetGameObject().Name();
    // Only the pose is taken; the scale reaches the world through each collider's definition.
    def.pose = PoseIn(GetTransform()).pose;
    def.mass = m_mass;
    def.isKinematic = m_isKinematic;
    def.useGravity = m_useGravity;
    def.canSleep = m_canSleep;
    def.verticalLock = m_verticalLock;
    def.continuousCollision = m_detectionMode == CollisionDetectionMode::Continuous;
    def.constraints = ToBody(m_constraints);
    def.user = PackId(Id());
    return def;
}

void Rigidbody::OnEnable() {
    m_physics = &PhysicsScene::Of(GetGameObject().GetScene());
    m_physics->Add(*this);
    CreateBody();
}

void Rigidbody::CreateBody() {
    const BodyDef def = Definition();
    m_body = m_physics->World().CreateBody(def);
    m_syncedPose = def.pose;
    // The component stays registered without a body, and SetMass tries again once it gets a valid
    // mass.
    if (!m_body) return;
    // Colliders below that were static or belonged to a body further up now belong here.
    for (Collider* collider : m_physics->Colliders()) {
        if (!collider->GetTransform().IsChildOf(GetTransform())) continue;
        // The search is forced because a collider otherwise keeps an owner that is still above it.
        // It starts at the collider's own object, so one with a nearer body keeps that body.
        collider->Refresh(true);
    }
}

void Rigidbody::OnDisable() {
    if (!m_physics) return;
    if (m_body) {
        // Going with its object, its colliders would only turn static to be destroyed next.
        const bool collidersGoToo = GetGameObject().DestroyRequested();
        if (collidersGoToo) {
            m_physics->World().DestroyBodyBeforeColliders(m_body);
        } else {
            m_physics->World().DestroyBody(m_body);
        }
        // Cleared before the loop: Refresh then sees that the body no longer matches the synced
        // one, and FindOwner passes this component over and looks further up.
        m_body = {};
        for (Collider* collider : m_physics->Colliders()) {
            if (collider->m_owner != this) continue;
            if (collidersGoToo) {
                // No new owner is sought, but the pointer must not outlive this component.
                collider->m_owner = nullptr;
            } else {
                collider->Refresh();
            }
        }
    }
    m_physics->Remove(*this);
    m_physics = nullptr;
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation because every comparison with NaN is false, so NaN is refused here
    // too; isfinite catches infinity.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Physics: mass {} of '{}' refused: it must be a positive number", mass,
                   GetGameObject().Name());
        return;
    }
    m_mass = mass;
    if (!m_physics) return;
    if (m_body) {
        m_physics->World().SetMass(m_body, mass);
    } else {
        // Enabled but without a body means an earlier definition was refused; the new mass may
        // make it acceptable.
        CreateBody();
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    m_isKinematic = kinematic;
    // The setting is stored first, so that Definition carries it into the next body if there is
    // none now. Testing m_body is enough: it is created only while m_physics is set, and OnDisable
    // clears both.
    if (m_body) m_physics->World().SetKinematic(m_body, kinematic);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_useGravity = useGravity;
    if (m_body) m_physics->World().SetUseGravity(m_body, useGravity);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_constraints = constraints;
    if (m_body) m_physics->World().SetConstraints(m_body, ToBody(constraints));
}

void Rigidbody::SetVerticalLock(bool locked) {
    m_verticalLock = locked;
    if (m_body) m_physics->World().SetVerticalLock(m_body, locked);
}

void Rigidbody::SetCanSleep(bool canSleep) {
    m_canSleep = canSleep;
    if (m_body) m_physics->World().SetCanSleep(m_body, canSleep);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    m_detectionMode = mode;
    if (m_body)
        m_physics->World().SetContinuousCollision(m_body,
                                                  mode == CollisionDetectionMode::Continuous);
}

glm::vec3 Rigidbody::Velocity() const {
    // Without a body there is no motion to report, so the answer is zero.
    return m_body ? m_physics->World().Velocity(m_body) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    // Unlike the settings above, a velocity given without a body is dropped, not kept for a later
    // one.
    if (m_body) m_physics->World().SetVelocity(m_body, velocity);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return m_body ? m_physics->World().AngularVelocity(m_body) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (m_body) m_physics->World().SetAngularVelocity(m_body, velocity);
}

void Rigidbody::WakeUp() {
    if (m_body) m_physics->World().WakeUp(m_body);
}

bool Rigidbody::IsSleeping() const {
    return m_body && m_physics->World().IsSleeping(m_body);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // Likewise lost without a body; nothing is queued until one exists.
    if (m_body) m_physics->World().AddForce(m_body, force, mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius) {
    if (!m_body) return;
    m_physics->World().AddExplosionForce(m_body, force, centre, radius);
}

void Rigidbody::ReleaseLock() {
    if (m_body) m_physics->World().ReleaseLock(m_body);
}

bool Rigidbody::IsLockReleased() const {
    // False also when there is no body, so false alone does not mean that a lock is holding.
    return m_body && m_physics->World().IsLockReleased(m_body);
}

}  // namespace platform
