/*
 * Keeps one collider in the physics world in step with its component. Setters and enabling lead to
 * Refresh, which finds the owning body, builds a full definition and hands it over only when it
 * differs from the last one offered. The transform's chain version serves as a cheap first test
 * before that comparison. Disabling destroys the world's collider and forgets the sync state, so
 * the next enabling starts afresh.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsScene.h"
#include "platform/physics/detail/TransformPose.h"
#include "platform/scene/GameObject.h"

#include <cstring>

namespace platform {

namespace {

// Bit-exact, so a refused value (NaN included) is not offered again every step.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The name is not compared, and Refresh fills it in only afterwards, so renaming an object alone
// does not resend its collider.
bool Same(const ColliderDef& a, const ColliderDef& b) {
    return a.shape == b.shape && SameBits(a.center, b.center) && SameBits(a.size, b.size) &&
           SameBits(a.radius, b.radius) && SameBits(a.scale, b.scale) &&
           a.isTrigger == b.isTrigger && a.enabled == b.enabled && a.layer == b.layer &&
           a.body == b.body && SameBits(a.pose.position, b.pose.position) &&
           SameBits(a.pose.rotation, b.pose.rotation) && a.user == b.user;
}

}  // namespace

Collider::Collider(const Collider& other)
    : Component(other), m_isTrigger(other.m_isTrigger), m_center(other.m_center) {}

// m_physics is still set only if OnDisable has not run yet.
Collider::~Collider() {
    if (m_physics) OnDisable();
}

void Collider::SetIsTrigger(bool trigger) {
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    m_center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    m_syncedChain = 0;  // compare the whole definition
    if (m_physics) Refresh();
}

Rigidbody* Collider::FindOwner(bool searchAgain) const {
    const Transform& own = GetTransform();
    if (!searchAgain && m_owner && m_owner->m_body && own.IsChildOf(m_owner->GetTransform())) {
        return m_owner;
    }
    for (const Transform* at = &own; at; at = at->Parent()) {
        Rigidbody* body = at->GetGameObject().GetComponent<Rigidbody>();
        // A Rigidbody that is disabled or whose body was refused is passed over, and the search
        // goes on further up.
        if (body && body->m_body && body->m_physics == m_physics) return body;
    }
    return nullptr;
}

ColliderDef Collider::Definition(const Rigidbody* owner) const {
    ColliderDef def;
    DescribeShape(def);
    const Transform& t = GetTransform();
    def.center = m_center;
    def.isTrigger = m_isTrigger;
    def.layer = GetGameObject().Layer();
    def.user = PackId(Id());
    if (!owner) {
        const ScaledPose world = PoseIn(t);
        def.pose = world.pose;
        def.scale = world.scale;
        return def;
    }
    def.body = owner->m_body;
    const Transform& bodyTransform = owner->GetTransform();
    const ScaledPose body = owner->m_stepPose ? *owner->m_stepPose : PoseIn(bodyTransform);
    // On the body's own object the relative pose stays the identity; only the scale is needed.
    if (&bodyTransform == &t) {
        def.scale = body.scale;
        return def;
    }
    const ScaledPose relative = PoseIn(t, &bodyTransform);
    // The body's pose carries no scale, so it is multiplied in here. With body scale 2, a child at
    // (1, 0, 0) with relative scale 0.5 gets position (2, 0, 0) and scale 1.
    def.pose = {body.scale * relative.pose.position, relative.pose.rotation};
    def.scale = body.scale * relative.scale;
    return def;
}

void Collider::Refresh(bool searchOwner) {
    // Nothing on the way to the root moved and the layer and body stand: the definition does too.
    // A body coming or going asks with searchOwner.
    const uint64_t chain = GetTransform().ChainVersion();
    if (!searchOwner && m_synced && chain == m_syncedChain &&
        GetGameObject().Layer() == m_synced->layer &&
        (m_owner ? m_owner->m_body : BodyId{}) == m_synced->body)
        return;
    m_syncedChain = chain;
    Rigidbody* owner = FindOwner(searchOwner);
    ColliderDef def = Definition(owner);
    if (m_synced && Same(def, *m_synced)) return;
    def.name = GetGameObject().Name();
    m_synced = def;
    // A refused definition is not offered again until it changes; the world keeps the old one.
    PhysicsWorld& world = m_physics->World();
    if (m_collider) {
        // If the change is refused, the owner stays the one that matches the collider the world
        // still holds.
        if (world.ChangeCollider(m_collider, def)) m_owner = owner;
    } else {
        m_collider = world.CreateCollider(def);
        m_owner = m_collider ? owner : nullptr;
    }
}

void Collider::OnEnable() {
    // Set before Refresh, because FindOwner accepts only bodies of this same scene.
    m_physics = &PhysicsScene::Of(GetGameObject().GetScene());
    m_physics->Add(*this);
    Refresh();
}

void Collider::OnDisable() {
    if (!m_physics) return;
    m_physics->World().DestroyCollider(m_collider);
    m_physics->Remove(*this);
    m_physics = nullptr;
    m_collider = {};
    m_owner = nullptr;
    // Without a synced definition the next Refresh cannot stop early and has to create the
    // collider again.
    m_synced.reset();
}

}  // namespace platform
