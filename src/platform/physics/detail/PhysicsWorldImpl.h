// Inside of PhysicsWorld, shared by its sources; nothing outside this folder includes it.
#pragma once

#include "platform/physics/detail/LayerMatrix.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/ShapeGeometry.h"
#include "platform/physics/detail/SlotMap.h"
#include "platform/physics/detail/UprightSolver.h"

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace platform {

// Of every body and every collider alike: the game tunes no surface apart.
inline constexpr float kFriction = 0.5f;

inline btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(const Pose& p) {
    return btTransform(ToBt(p.rotation), ToBt(p.position));
}
inline Pose ToPose(const btTransform& t) {
    return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())};
}

// What the pair filters know about a collision object (its user pointer).
struct FilterInfo {
    uint32_t layerBits = 1;      // layers of its colliders
    uint32_t collideMask = ~0u;  // layers they collide with
    uint32_t bodyIndex = ~0u;    // slot of the owning body, none for static colliders
    bool isTrigger = false;
    bool isDynamic = false;
    // Moves at most vertically and never turns: a body with its lock held, a kinematic body or
    // a static collider.
    bool upright = true;
    // Moved since its trigger pairs were last tested, at the pose kept in tested.
    bool moved = true;
    btTransform tested = btTransform::getIdentity();
};

enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2 };

struct ColliderRecord {
    ColliderDef def;
    std::unique_ptr<btCollisionShape> shape;
    // Own collision object of a trigger or a static collider; solid colliders of a body are part
    // of the body's shape instead.
    std::unique_ptr<btCollisionObject> object;
    FilterInfo filter;
    bool inWorld = false;
    // Static, waiting to enter the world (see DestroyBodyBeforeColliders).
    bool parked = false;
    // A trigger on a body: its pose in Bullet's frame of the body, which it follows.
    btTransform onBody = btTransform::getIdentity();
};

struct BodyRecord {
    BodyDef def;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    // From the body object's frame to Bullet's body frame (the centre of mass).
    btTransform offset = btTransform::getIdentity();
    std::vector<ColliderId> colliders;  // every collider attached, in attach order
    std::vector<ColliderId> solids;     // enabled solid ones, in the order of compound children
    std::vector<ColliderId> triggers;   // enabled triggers, moved along after each step
    FilterInfo filter;
    bool inWorld = false;
    // The vertical lock is let go by a strike or an explosion and held again after restSteps
    // slow steps.
    bool lockReleased = false;
    int restSteps = 0;
};

// The two collider slots, smaller one high; a destroyed collider's pairs are dropped at once, so
// slots alone name live colliders.
using TriggerPair = uint64_t;
inline TriggerPair MakePair(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

// Narrow phase of one pair, skipping pairs whose outcome cannot have changed or cannot matter.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info);

class LayerFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Bullet's world with a look at the contacts between collision detection and the solver, where
// strikes on locked bodies let their locks go.
class StrikeWorld : public btDiscreteDynamicsWorld {
public:
    StrikeWorld(PhysicsWorld::Impl& owner, btDispatcher* dispatcher,
                btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), m_owner(owner) {}
    void solveConstraints(btContactSolverInfo& info) override;
    // Contacts made ahead of time for continuous collision, solved with the others.
    const btAlignedObjectArray<btPersistentManifold*>& PredictiveManifolds() const {
        return m_predictiveManifolds;
    }

private:
    PhysicsWorld::Impl& m_owner;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    BodyRecord* Body(BodyId id) const { return bodies.Get(id.index, id.generation); }
    ColliderRecord* Collider(ColliderId id) const { return colliders.Get(id.index, id.generation); }
    BodyId BodyIdAt(uint32_t index) const { return {index, bodies.GenerationAt(index)}; }
    ColliderId ColliderIdAt(uint32_t index) const { return {index, colliders.GenerationAt(index)}; }

    btTransform BodyObjectTransform(const BodyRecord& body) const;
    btTransform ColliderWorldTransform(const ColliderRecord& collider) const;
    PlacedShape Placed(const ColliderRecord& collider) const;

    // Body membership in the Bullet world; changing shape, flags or filter goes out and back in.
    void RemoveBody(BodyRecord& body);
    void AddBody(uint32_t index, BodyRecord& body);
    void RebuildBody(uint32_t index, BodyRecord& body);
    void ApplyMassAndFlags(BodyRecord& body);
    void ApplyFactors(BodyRecord& body);
    void WakeNeighbours(const btCollisionObject& object);
    void WakeNeighbours(const btCollisionShape& shape, const btTransform& at);
    void DestroyBody(BodyId id, bool parkColliders);
    void Park(ColliderId id, ColliderRecord& collider);
    // Parked colliders enter the world before anything reads it.
    void AttachParked();

    void AttachCollider(ColliderId id, ColliderRecord& collider);
    void DetachCollider(ColliderId id, ColliderRecord& collider);
    void SyncTriggers(const BodyRecord& body);
    void DropPairsOf(ColliderId id);

    ColliderId ResolveCollider(const btCollisionObject* object, int childIndex) const;
    void UpdateTriggerPairs();
    void RefilterPairs();

    // Lock rules around the step (PhysicsWorld_locks.cpp).
    bool LockHeld(const BodyRecord& body) const {
        return body.def.verticalLock && !body.lockReleased;
    }
    void ReleaseLock(BodyRecord& body);
    void MarkMovedObjects();
    // Strikes on lock-bearing bodies: locks let go, strikers lightened for the solver.
    void BeforeSolve();
    void AfterSolve();
    void RelockResting();

    // Bullet's default pools hold 4,096 manifolds and algorithms, 4.4 MB taken at start; an awake
    // level 1 tower uses some 620 of each. Past the pools Bullet takes from the heap, with the
    // same results.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1024;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return info;
    }
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    UprightSolver solver;
    StrikeWorld world{*this, &dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
    LayerMatrix layers;

    SlotMap<BodyRecord> bodies;
    SlotMap<ColliderRecord> colliders;
    std::vector<TriggerPair> pairs;    // overlapping after the last step, sorted
    std::vector<TriggerPair> scratch;  // this step's, being built
    // The last step's in the order the manifolds gave them; emptied when pairs are dropped.
    std::vector<TriggerPair> lastFound;
    std::vector<TriggerEvent> events;
    std::vector<BodyId> moved;
    std::vector<ColliderId> parked;
    struct Lightened {
        btRigidBody* rigid;
        btScalar mass;
        btVector3 inertia;
    };
    std::vector<Lightened> lightened;  // during the solver, with their own mass props
};

bool IsFinite(const Pose& pose);
bool IsFinite(glm::vec3 v);

}  // namespace platform
