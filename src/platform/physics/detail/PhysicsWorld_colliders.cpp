// Colliders: validation, shapes, and their place in the world (own object or part of a body).
#include "platform/Log.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsWorldImpl.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The false result lets a check log and fail in one statement.
bool Refuse(const ColliderDef& def, std::string_view why) {
    Log::Error("Physics: collider of '{}' refused: {}", def.name, why);
    return false;
}

// Runs before anything is built, since later code relies on it: AttachCollider shifts by the
// layer, which is defined only for 0..31.
bool Validate(const ColliderDef& def) {
    if (def.layer < 0 || def.layer >= LayerMatrix::kLayers) {
        return Refuse(def, fmt::format("layer {} is outside 0..31", def.layer));
    }
    // Written as a negated "greater than" so that NaN, which fails every comparison, is refused
    // too.
    if (def.shape == ShapeKind::Box &&
        !(IsFinite(def.size) && def.size.x > 0.0f && def.size.y > 0.0f && def.size.z > 0.0f)) {
        return Refuse(def, fmt::format("box size ({}, {}, {}) must be positive", def.size.x,
                                       def.size.y, def.size.z));
    }
    if (def.shape == ShapeKind::Sphere && !(def.radius > 0.0f && std::isfinite(def.radius))) {
        return Refuse(def, fmt::format("sphere radius {} must be positive", def.radius));
    }
    // Only the magnitude counts, so mirrored scales pass: (-2, 1, 1) is accepted, (0, 1, 1) is
    // not.
    const glm::vec3 scale = glm::abs(def.scale);
    if (!IsFinite(def.scale) || std::min({scale.x, scale.y, scale.z}) < 1e-6f) {
        return Refuse(def, fmt::format("scale ({}, {}, {}) must be finite and not zero",
                                       def.scale.x, def.scale.y, def.scale.z));
    }
    if (!IsFinite(def.center) || !IsFinite(def.pose)) {
        return Refuse(def, "its centre, position or rotation is not a number");
    }
    return true;
}

// A sphere cannot be stretched, so it takes the largest axis: radius 0.5 at scale (1, -3, 2) gives
// 1.5. A box of size (2, 4, 6) at scale (1, -2, 1) gets half extents (1, 4, 3).
std::unique_ptr<btCollisionShape> MakeShape(const ColliderDef& def) {
    const glm::vec3 scale = glm::abs(def.scale);
    if (def.shape == ShapeKind::Sphere) {
        return std::make_unique<btSphereShape>(def.radius * std::max({scale.x, scale.y, scale.z}));
    }
    return std::make_unique<btBoxShape>(ToBt(def.size * scale * 0.5f));
}

}  // namespace

// Here the scale keeps its sign, unlike in MakeShape, so mirroring moves the shape to the other
// side: centre (1, 0, 0) at scale (-2, 1, 1) lies at (-2, 0, 0) before the pose applies. The pose
// is relative to the body if there is one, else to the world.
btTransform PhysicsWorld::Impl::ColliderWorldTransform(const ColliderRecord& c) const {
    const btTransform local = ToBt(c.def.pose) * btTransform(btQuaternion::getIdentity(),
                                                             ToBt(c.def.center * c.def.scale));
    const BodyRecord* body = Body(c.def.body);
    return body ? BodyObjectTransform(*body) * local : local;
}

// Sizes follow the same formulas as MakeShape; change both together. Both extents and radius are
// filled in, and isSphere tells which one counts.
PlacedShape PhysicsWorld::Impl::Placed(const ColliderRecord& c) const {
    const btTransform t = ColliderWorldTransform(c);
    const glm::vec3 scale = glm::abs(c.def.scale);
    PlacedShape placed;
    placed.isSphere = c.def.shape == ShapeKind::Sphere;
    placed.center = ToGlm(t.getOrigin());
    placed.rotation = ToGlm(t.getRotation());
    placed.halfExtents = c.def.size * scale * 0.5f;
    placed.radius = c.def.radius * std::max({scale.x, scale.y, scale.z});
    return placed;
}

// onBody is relative to the centre of mass, so the rigid body's transform applies without the
// offset. Each listed id must name a live collider with an object, as neither is checked.
void PhysicsWorld::Impl::SyncTriggers(const BodyRecord& body) {
    for (ColliderId id : body.triggers) {
        ColliderRecord& c = *Collider(id);
        c.object->setWorldTransform(body.rigid->getWorldTransform() * c.onBody);
    }
}

// An enabled trigger or an enabled collider without a body gets its own object; a solid one on a
// body gets none and reaches the world through RebuildBody. A disabled one gets no object but is
// still listed with its body.
void PhysicsWorld::Impl::AttachCollider(ColliderId id, ColliderRecord& c) {
    BodyRecord* body = Body(c.def.body);
    c.filter.layerBits = 1u << c.def.layer;
    c.filter.collideMask = layers.Row(c.def.layer);
    c.filter.bodyIndex = body ? c.def.body.index : ~0u;
    c.filter.isTrigger = c.def.isTrigger;
    c.filter.isDynamic = false;
    const bool ownObject = c.def.enabled && (c.def.isTrigger || !body);
    if (ownObject) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.shape.get());
        int flags =
            body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (c.def.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c.object->setCollisionFlags(flags);
        c.object->setFriction(kFriction);
        c.object->setRestitution(0.0f);
        c.object->setUserIndex(static_cast<int>(id.index));
        c.object->setUserIndex2(kColliderObject);
        // Bullet keeps this raw pointer, and the one to the shape, so the record must not move
        // while the object lives.
        c.object->setUserPointer(&c.filter);
        // A new trigger is awake for its first step, so it sees bodies that stand still in it;
        // later it sleeps with its body (see Step). It must pass the sensor group with the
        // all-filter mask to see static and kinematic ones.
        c.object->forceActivationState(c.def.isTrigger ? ACTIVE_TAG : ISLAND_SLEEPING);
        const int group =
            c.def.isTrigger ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
        // The exclusive or clears the static bit, so static colliders do not ask for pairs with
        // each other.
        const int mask = c.def.isTrigger
                             ? btBroadphaseProxy::AllFilter
                             : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        // Set before adding, because Bullet computes the broadphase bounds from it on entry.
        c.object->setWorldTransform(ColliderWorldTransform(c));
        world.addCollisionObject(c.object.get(), group, mask);
        c.inWorld = true;
        // Sleeping bodies it lands in or on must notice it.
        WakeNeighbours(*c.object);
    }
    if (body) {
        body->colliders.push_back(id);
        RebuildBody(c.def.body.index, *body);
    }
}

void PhysicsWorld::Impl::Park(ColliderId id, ColliderRecord& c) {
    c.parked = true;
    parked.push_back(id);
    // Whatever entering the world would wake wakes now.
    if (c.def.enabled) WakeNeighbours(*c.shape, ColliderWorldTransform(c));
}

// An id may be out of date: its collider may have been destroyed, or attached already by
// ChangeCollider, which clears the flag. Attaching such a one again would list it twice or replace
// an object the world still holds.
void PhysicsWorld::Impl::AttachParked() {
    for (ColliderId id : parked) {
        ColliderRecord* c = Collider(id);
        if (!c || !c->parked) continue;
        c->parked = false;
        AttachCollider(id, *c);
    }
    parked.clear();
}

// Finds the body through the current definition, so call it before that changes. The object leaves
// the world before it is freed, as the world holds only a raw pointer. Waking neighbours and
// dropping pairs is left to the callers.
void PhysicsWorld::Impl::DetachCollider(ColliderId id, ColliderRecord& c) {
    if (c.inWorld) {
        world.removeCollisionObject(c.object.get());
        c.inWorld = false;
    }
    c.object.reset();
    if (BodyRecord* body = Body(c.def.body)) {
        std::erase(body->colliders, id);
        RebuildBody(c.def.body.index, *body);
    }
}

// Pairs hold slots without generations, so a reused slot would inherit any left behind. The id can
// be in either half: slots 7 and 3 are stored as 3 high, 7 low. Erasing keeps the rest sorted.
void PhysicsWorld::Impl::DropPairsOf(ColliderId id) {
    lastFound.clear();
    std::erase_if(pairs, [&](TriggerPair p) {
        return static_cast<uint32_t>(p >> 32) == id.index || static_cast<uint32_t>(p) == id.index;
    });
}

ColliderId PhysicsWorld::CreateCollider(const ColliderDef& def) {
    if (!Validate(def)) return {};
    // An empty body handle means a static collider; only a handle that names a body already gone
    // is refused.
    if (def.body && !m_impl->Body(def.body)) {
        Refuse(def, "its body no longer exists");
        return {};
    }
    auto record = std::make_unique<ColliderRecord>();
    record->def = def;
    record->def.pose.rotation = glm::normalize(def.pose.rotation);
    record->shape = MakeShape(def);
    // Taken before the move; the record stays at the same heap address when its ownership passes
    // to the slot map.
    ColliderRecord& c = *record;
    const auto [index, generation] = m_impl->colliders.Insert(std::move(record));
    const ColliderId id{index, generation};
    m_impl->AttachCollider(id, c);
    return id;
}

bool PhysicsWorld::ChangeCollider(ColliderId id, const ColliderDef& def) {
    ColliderRecord* c = m_impl->Collider(id);
    if (!c || !Validate(def)) return false;
    if (def.body && !m_impl->Body(def.body)) return Refuse(def, "its body no longer exists");
    // All refusals come before this, so a bad definition changes nothing. Detaching must precede
    // the new definition and shape: it needs the old body, and the old object still points to the
    // old shape.
    m_impl->DetachCollider(id, *c);
    c->parked = false;
    c->def = def;
    c->def.pose.rotation = glm::normalize(def.pose.rotation);
    c->shape = MakeShape(def);
    // Disabling ends the pairs without exit events; otherwise they survive, since the slot stays
    // the same.
    if (!def.enabled) m_impl->DropPairsOf(id);
    m_impl->AttachCollider(id, *c);
    return true;
}

// Neighbours are woken first, while the object or the parked shape still exists to find them by;
// the slot is freed last.
void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRecord* c = m_impl->Collider(id);
    if (!c) return;
    if (c->inWorld) m_impl->WakeNeighbours(*c->object);
    if (c->parked && c->def.enabled)
        m_impl->WakeNeighbours(*c->shape, m_impl->ColliderWorldTransform(*c));
    if (BodyRecord* body = m_impl->Body(c->def.body)) m_impl->WakeNeighbours(*body->rigid);
    m_impl->DetachCollider(id, *c);
    m_impl->DropPairsOf(id);
    m_impl->colliders.Erase(id.index);
}

bool PhysicsWorld::IsValid(ColliderId id) const {
    return m_impl->Collider(id) != nullptr;
}

// Points into the record: ChangeCollider overwrites what it shows, and DestroyCollider ends it.
// The rotation is the normalised one.
const ColliderDef* PhysicsWorld::Definition(ColliderId id) const {
    const ColliderRecord* c = m_impl->Collider(id);
    return c ? &c->def : nullptr;
}

}  // namespace platform
