// The vertical lock around the step: pairs the lock makes useless, trigger pairs that cannot have
// changed, strikes that let a lock go, and locks held again once their bodies rest.
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <typeinfo>

namespace platform {

namespace {

// A strike this fast along the contact normal lets the struck body's lock go; slower touches
// (a released cell settling against its neighbours) leave it.
constexpr float kStrikeSpeed = 2.0f;
// A striker without a lock of its own (a ball) gives a lock-bearing body at most this speed in
// one step: a shot arrives at 700 units/s, which would throw a cell of the ball's mass hundreds
// of units.
constexpr float kStrikeTransfer = 20.0f;
// A released body slower than this (units/s plus rad/s) for kRestSteps steps in a row holds its
// lock again; under gravity that only happens while it rests on something.
constexpr float kRestSpeed = 0.05f;
constexpr int kRestSteps = 15;
// A body resting with its lock held can only move up and down: it falls asleep after a quarter
// of Bullet's 2 s (below its own sleep speed, see ApplyFactors).
constexpr int kLockedSleepHaste = 4;
// Moves smaller than these since the last test cannot change a trigger pair's outcome by more
// than a hair of Bullet's contact threshold (0.02).
constexpr float kMovedDistance = 1e-3f;
constexpr float kMovedTurn = 1e-3f;
// Footprints this far apart never touch through vertical motion.
constexpr float kFootprintSlack = 0.05f;
// Trigger pairs count as touching within Bullet's contact threshold; this far either side of it
// the narrow phase decides.
constexpr float kTriggerTouch = 0.02f;
constexpr float kTriggerBorder = 0.01f;

const FilterInfo& Info(const btCollisionObject& object) {
    return *static_cast<const FilterInfo*>(object.getUserPointer());
}

bool Moved(const btTransform& now, const btTransform& then) {
    if ((now.getOrigin() - then.getOrigin()).length2() > kMovedDistance * kMovedDistance)
        return true;
    for (int row = 0; row < 3; ++row) {
        if ((now.getBasis()[row] - then.getBasis()[row]).length2() > kMovedTurn * kMovedTurn)
            return true;
    }
    return false;
}

// An upright box: centre, the directions of its own x and z axes seen from above (unit, at
// right angles), its half extents along them and its half height.
struct UprightBox {
    btVector3 centre;
    btScalar ux, uz, vx, vz;
    btScalar halfX, halfZ, halfHeight;
};

bool UprightBoxOf(const btCollisionObject& object, UprightBox& out) {
    if (object.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btMatrix3x3& basis = object.getWorldTransform().getBasis();
    if (basis[1][1] < 1.0f - 1e-5f) return false;  // tilted: its outline from above is no box
    const btVector3 half =
        static_cast<const btBoxShape*>(object.getCollisionShape())->getHalfExtentsWithMargin();
    const btScalar x = basis[0][0], z = basis[2][0];
    const btScalar length = std::sqrt(x * x + z * z);
    const btScalar zx = basis[0][2], zz = basis[2][2];
    const btScalar zLength = std::sqrt(zx * zx + zz * zz);
    out = {object.getWorldTransform().getOrigin(),
           x / length,
           z / length,
           zx / zLength,
           zz / zLength,
           half.x(),
           half.z(),
           half.y()};
    return true;
}

// How far apart two upright boxes are seen from above (along the best of their four edge
// directions) and along the vertical; negative when they overlap. False for other shapes.
bool Gaps(const btCollisionObject& a, const btCollisionObject& b, btScalar& horizontal,
          btScalar& vertical) {
    UprightBox fa, fb;
    if (!UprightBoxOf(a, fa) || !UprightBoxOf(b, fb)) return false;
    const btVector3 d = fb.centre - fa.centre;
    // How much of one box's axes lies along the other's.
    const btScalar uu = std::abs(fa.ux * fb.ux + fa.uz * fb.uz);
    const btScalar uv = std::abs(fa.ux * fb.vx + fa.uz * fb.vz);
    const btScalar vu = std::abs(fa.vx * fb.ux + fa.vz * fb.uz);
    const btScalar vv = std::abs(fa.vx * fb.vx + fa.vz * fb.vz);
    const auto along = [&](btScalar nx, btScalar nz) { return std::abs(d.x() * nx + d.z() * nz); };
    horizontal = std::max({along(fa.ux, fa.uz) - fa.halfX - fb.halfX * uu - fb.halfZ * uv,
                           along(fa.vx, fa.vz) - fa.halfZ - fb.halfX * vu - fb.halfZ * vv,
                           along(fb.ux, fb.uz) - fb.halfX - fa.halfX * uu - fa.halfZ * vu,
                           along(fb.vx, fb.vz) - fb.halfZ - fa.halfX * uv - fa.halfZ * vv});
    vertical = std::abs(d.y()) - fa.halfHeight - fb.halfHeight;
    return true;
}

// Side by side: the lock keeps them from ever touching.
bool FootprintsApart(const btCollisionObject& a, const btCollisionObject& b) {
    btScalar horizontal, vertical;
    return Gaps(a, b, horizontal, vertical) && horizontal > kFootprintSlack;
}

// Stands in for the narrow phase of a pair found apart: no manifold, nothing to compute, until
// one of the two moves or turns free. Allocated like the dispatcher's own algorithms, which
// frees it with the pair.
class ApartPair final : public btCollisionAlgorithm {
public:
    void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*,
                          const btDispatcherInfo&, btManifoldResult*) override {}
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray&) override {}
};

// Nothing derives from it: its type alone says, without the cost of a cast.
bool IsApartPair(const btBroadphasePair& pair) {
    return pair.m_algorithm && typeid(*pair.m_algorithm) == typeid(ApartPair);
}

// The manifolds of a pair, in a buffer reused from call to call.
const btManifoldArray& ManifoldsOf(const btBroadphasePair& pair) {
    static btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    return manifolds;
}

void RefreshManifolds(const btBroadphasePair& pair) {
    const btManifoldArray& manifolds = ManifoldsOf(pair);
    for (int i = 0; i < manifolds.size(); ++i) {
        btPersistentManifold& m = *manifolds[i];
        m.refreshContactPoints(m.getBody0()->getWorldTransform(),
                               m.getBody1()->getWorldTransform());
    }
}

// A trigger pair of two upright boxes clearly apart or clearly overlapping needs no narrow
// phase: its manifold is emptied, or kept while it has a point. True when settled so.
bool SettleUprightTrigger(btBroadphasePair& pair, const btCollisionObject& a,
                          const btCollisionObject& b) {
    btScalar horizontal, vertical;
    if (!pair.m_algorithm || !Gaps(a, b, horizontal, vertical)) return false;
    const btScalar gap = std::max(horizontal, vertical);
    if (gap > -kTriggerBorder && gap < kTriggerTouch + kTriggerBorder) return false;
    const btManifoldArray& manifolds = ManifoldsOf(pair);
    if (manifolds.size() != 1) return false;
    if (gap > 0.0f) {
        manifolds[0]->clearManifold();
        return true;
    }
    return manifolds[0]->getNumContacts() > 0;
}

void DropAlgorithm(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
    if (!pair.m_algorithm) return;
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
}

void MarkApart(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
    if (IsApartPair(pair)) return;
    DropAlgorithm(pair, dispatcher);
    pair.m_algorithm = new (dispatcher.allocateCollisionAlgorithm(sizeof(ApartPair))) ApartPair;
}

// Closing speed of a along the normal (pointing from b to a) at the point.
btScalar ClosingSpeed(const btRigidBody& a, const btRigidBody& b, const btManifoldPoint& point,
                      bool aIsBody0) {
    const btVector3 va = a.getVelocityInLocalPoint(
        (aIsBody0 ? point.getPositionWorldOnA() : point.getPositionWorldOnB()) -
        a.getCenterOfMassPosition());
    const btVector3 vb = b.getVelocityInLocalPoint(
        (aIsBody0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA()) -
        b.getCenterOfMassPosition());
    const btVector3 normal = aIsBody0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    return -(va - vb).dot(normal);
}

// Between two bodies that only move vertically every contact point is the same constraint on
// their vertical speeds: the deepest one does the work of all, at a fraction of the solver's time.
void KeepDeepestIfUpright(btPersistentManifold& m) {
    if (m.getNumContacts() < 2 || !m.getBody0()->hasContactResponse() ||
        !m.getBody1()->hasContactResponse() || !Info(*m.getBody0()).upright ||
        !Info(*m.getBody1()).upright)
        return;
    int deepest = 0;
    for (int i = 1; i < m.getNumContacts(); ++i) {
        if (m.getContactPoint(i).getDistance() < m.getContactPoint(deepest).getDistance())
            deepest = i;
    }
    for (int i = m.getNumContacts() - 1; i >= 0; --i) {
        if (i != deepest) m.removeContactPoint(i);
    }
}

}  // namespace

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Two sleeping objects: nothing to do, as Bullet's own dispatch decides.
    if (!a.isActive() && !b.isActive()) return;
    const FilterInfo& fa = Info(a);
    const FilterInfo& fb = Info(b);
    const bool trigger = fa.isTrigger || fb.isTrigger;
    const bool upright = fa.upright && fb.upright;
    if (pair.m_algorithm && !fa.moved && !fb.moved && (upright || !IsApartPair(pair))) {
        // Nothing moved: a trigger pair's outcome stands, a pair found apart stays so, and the
        // contact points of a solid pair only need their depths brought up to date.
        if (!trigger) RefreshManifolds(pair);
        return;
    }
    if (trigger) {
        if (SettleUprightTrigger(pair, a, b)) return;
    } else if (upright && FootprintsApart(a, b)) {
        MarkApart(pair, dispatcher);
        return;
    } else if (IsApartPair(pair)) {
        DropAlgorithm(pair, dispatcher);
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void StrikeWorld::solveConstraints(btContactSolverInfo& info) {
    m_owner.BeforeSolve();
    btDiscreteDynamicsWorld::solveConstraints(info);
    m_owner.AfterSolve();
}

void PhysicsWorld::Impl::ReleaseLock(BodyRecord& body) {
    if (!LockHeld(body)) return;
    body.lockReleased = true;
    body.restSteps = 0;
    ApplyFactors(body);
}

void PhysicsWorld::Impl::MarkMovedObjects() {
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject& object = *objects[i];
        auto& info = *static_cast<FilterInfo*>(object.getUserPointer());
        info.moved = Moved(object.getWorldTransform(), info.tested);
        if (info.moved) info.tested = object.getWorldTransform();
    }
}

void PhysicsWorld::Impl::BeforeSolve() {
    const btScalar step = world.getSolverInfo().m_timeStep;
    std::vector<const btCollisionObject*> released;
    const auto strike = [&](const btPersistentManifold& m) {
        const btRigidBody* body0 = btRigidBody::upcast(m.getBody0());
        const btRigidBody* body1 = btRigidBody::upcast(m.getBody1());
        if (!body0 || !body1 || body0->getUserIndex2() != kBodyObject ||
            body1->getUserIndex2() != kBodyObject)
            return;
        BodyRecord* record0 = bodies.At(static_cast<uint32_t>(body0->getUserIndex()));
        BodyRecord* record1 = bodies.At(static_cast<uint32_t>(body1->getUserIndex()));
        for (const bool struckIs0 : {true, false}) {
            BodyRecord& struck = struckIs0 ? *record0 : *record1;
            BodyRecord& striker = struckIs0 ? *record1 : *record0;
            if (!struck.def.verticalLock || struck.def.isKinematic || striker.def.isKinematic ||
                LockHeld(striker))
                continue;
            btScalar closing = 0.0f;
            for (int i = 0; i < m.getNumContacts(); ++i) {
                const btManifoldPoint& point = m.getContactPoint(i);
                const btScalar speed =
                    ClosingSpeed(*striker.rigid, *struck.rigid, point, !struckIs0);
                // Touching now, or reached within this step (a contact made ahead of time).
                if (point.getDistance() - speed * step <= m.getContactBreakingThreshold())
                    closing = std::max(closing, speed);
            }
            if (closing < kStrikeSpeed) continue;
            if (LockHeld(struck)) {
                ReleaseLock(struck);
                released.push_back(struck.rigid.get());
            }
            // Lighter for this step, so that a common speed after the strike stays below the
            // cap; a cell striking a cell keeps its own mass.
            if (striker.def.verticalLock) continue;
            btRigidBody& rigid = *striker.rigid;
            const btScalar mass = 1.0f / rigid.getInvMass();
            const btScalar struckMass = struck.def.mass;
            if (closing * mass <= kStrikeTransfer * (mass + struckMass)) continue;
            const btScalar light = struckMass * kStrikeTransfer / (closing - kStrikeTransfer);
            if (light >= mass) continue;
            lightened.push_back({&rigid, mass, rigid.getLocalInertia()});
            rigid.setMassProps(light, rigid.getLocalInertia() * (light / mass));
            rigid.updateInertiaTensor();
        }
    };
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        if (!m.getBody0()->isActive() && !m.getBody1()->isActive()) continue;
        KeepDeepestIfUpright(m);
        strike(m);
    }
    const auto& predictive = world.PredictiveManifolds();
    for (int i = 0; i < predictive.size(); ++i)
        strike(*predictive[i]);
    if (released.empty()) return;
    // Their side pairs were skipped while they were locked; the solver needs them now.
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const void* a = pairs[i].m_pProxy0->m_clientObject;
        const void* b = pairs[i].m_pProxy1->m_clientObject;
        for (const btCollisionObject* object : released) {
            if (a != object && b != object) continue;
            NearCallback(pairs[i], dispatcher, world.getDispatchInfo());
            break;
        }
    }
}

void PhysicsWorld::Impl::AfterSolve() {
    // Backwards: a striker lightened twice gets its own mass from its first entry.
    for (auto it = lightened.rbegin(); it != lightened.rend(); ++it) {
        it->rigid->setMassProps(it->mass, it->inertia);
        it->rigid->updateInertiaTensor();
    }
    lightened.clear();
}

void PhysicsWorld::Impl::RelockResting() {
    bodies.ForEach([&](uint32_t, BodyRecord& body) {
        btRigidBody& rigid = *body.rigid;
        if (LockHeld(body)) {
            // Bullet counted one step of rest already.
            if (rigid.isActive() && rigid.getDeactivationTime() > 0.0f) {
                rigid.setDeactivationTime(rigid.getDeactivationTime() +
                                          (kLockedSleepHaste - 1) *
                                              world.getSolverInfo().m_timeStep);
            }
            return;
        }
        if (!body.def.verticalLock) return;
        const btScalar speed =
            rigid.getLinearVelocity().length() + rigid.getAngularVelocity().length();
        body.restSteps = speed < kRestSpeed ? body.restSteps + 1 : 0;
        if (body.restSteps < kRestSteps) return;
        body.lockReleased = false;
        ApplyFactors(body);
    });
}

}  // namespace platform
