/*
 * Keeps a Bullet world behind generation-checked handles. Each body is a heap record holding its
 * definition, its Bullet rigid body and the handles of its colliders. Setters look the record up,
 * do nothing for a stale handle, change the definition and then bring the Bullet object into line.
 * Changes that affect the shape, the centre of mass or the broadphase set go through RebuildBody,
 * which takes the body out of the world and puts it back. The Bullet body sits at its centre of
 * mass, so poses are converted by the record's offset on the way in and out.
 */
#include "platform/physics/detail/PhysicsWorld.h"

#include "platform/Log.h"
#include "platform/physics/detail/PhysicsWorldImpl.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Bullet's broadphase sizes its next clean-up of stale pairs by the pairs made since the last
// one. Static copies of a parked body's colliders would have entered the world twice (when the
// body went, and when their owners re-synced them), each time making a pair with every box they
// touched, the other copies included; they count as made, so the clean-up runs as it would have.
class PairsNotMade {
public:
    explicit PairsNotMade(btDbvtBroadphase& broadphase) : m_broadphase(broadphase) {}

    // Counts the boxes already in the broadphase plus the copies entered before, and only then
    // stores this one, so it does not meet itself. Three copies that overlap each other and
    // nothing else add 0, 1 and 2, which makes 3.
    void Enter(const btCollisionShape& shape, const btTransform& at) {
        Box box;
        shape.getAabb(at, box.min, box.max);
        m_made += Touching(box) + Touched(box);
        m_copies.push_back(box);
    }
    // The second entry finds all copies present, so each meets all the others: the three
    // overlapping copies add 2 each, and the total goes from 3 to 9.
    void EnterAllAgain() {
        // Each copy touches itself, which makes no pair.
        for (const Box& box : m_copies)
            m_made += Touching(box) + Touched(box) - 1;
    }
    // Changes only Bullet's counter, not its pairs. It adds the whole sum, so it must run once,
    // after both passes.
    void Count() const { m_broadphase.m_newpairs += m_made; }

private:
    struct Box {
        btVector3 min, max;
    };
    struct Counter : btBroadphaseAabbCallback {
        int found = 0;
        bool process(const btBroadphaseProxy*) override {
            ++found;
            return true;
        }
    };
    int Touching(const Box& box) {
        Counter counter;
        m_broadphase.aabbTest(box.min, box.max, counter);
        return counter.found;
    }
    int Touched(const Box& box) const {
        return static_cast<int>(std::count_if(m_copies.begin(), m_copies.end(), [&](const Box& c) {
            return TestAabbAgainstAabb2(box.min, box.max, c.min, c.max);
        }));
    }

    btDbvtBroadphase& m_broadphase;
    std::vector<Box> m_copies;
    int m_made = 0;
};

constexpr float kAngularDamping = 0.05f;
// Bullet's defaults, and for a body with its lock held a slower speed, so that a landing that
// falls asleep sooner (PhysicsWorld_locks.cpp) never freezes in mid-bounce.
constexpr float kSleepSpeed = 0.8f;
constexpr float kLockedSleepSpeed = 0.1f;
constexpr float kSleepTurn = 1.0f;

// Bullet multiplies the effect of forces and impulses on each axis by these factors: 0 holds the
// axis, 1 leaves it free.
btVector3 FactorOf(bool frozen0, bool frozen1, bool frozen2) {
    return {frozen0 ? 0.0f : 1.0f, frozen1 ? 0.0f : 1.0f, frozen2 ? 0.0f : 1.0f};
}

}  // namespace

bool IsFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Callers normalise the rotation afterwards, so a quaternion of almost no length is refused as
// well: it names no direction to turn to.
bool IsFinite(const Pose& pose) {
    const glm::quat& q = pose.rotation;
    const bool rotationFinite =
        std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    return IsFinite(pose.position) && rotationFinite && glm::length(q) > 1e-6f;
}

// The broadphase asks this when two boxes begin to overlap. Both objects must have their user
// pointer set to a FilterInfo before they enter the world, since it is read without a check.
bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& fa = *static_cast<const FilterInfo*>(
        static_cast<const btCollisionObject*>(a->m_clientObject)->getUserPointer());
    const auto& fb = *static_cast<const FilterInfo*>(
        static_cast<const btCollisionObject*>(b->m_clientObject)->getUserPointer());
    const bool aHasBody = fa.bodyIndex != ~0u;
    const bool bHasBody = fb.bodyIndex != ~0u;
    if (!aHasBody && !bHasBody) return false;
    // The solids and triggers of one body never meet each other.
    if (aHasBody && fa.bodyIndex == fb.bodyIndex) return false;
    // Two solid colliders that never move by themselves have nothing to resolve.
    if (!fa.isTrigger && !fb.isTrigger && !fa.isDynamic && !fb.isDynamic) return false;
    // Both directions must agree. For a body the bits are the union over its solids: layers 3 and
    // 5 give 8 | 32 = 40, so one colliding layer among them is enough to let the pair through.
    return (fa.collideMask & fb.layerBits) != 0 && (fb.collideMask & fa.layerBits) != 0;
}

PhysicsWorld::Impl::Impl() {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Installed before any object enters, because Bullet filters a pair when it is made and not
    // again while it stays in the cache.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(NearCallback);
}

// The Bullet world holds plain pointers to objects the records own. Taking them out here keeps the
// teardown independent of the order in which the members are destroyed.
PhysicsWorld::Impl::~Impl() {
    colliders.ForEach([&](uint32_t, ColliderRecord& c) {
        if (c.inWorld) world.removeCollisionObject(c.object.get());
    });
    bodies.ForEach([&](uint32_t, BodyRecord& b) {
        if (b.inWorld) world.removeRigidBody(b.rigid.get());
    });
}

// The rigid body's transform is object * offset, so the object's is found by undoing the offset.
// With an unrotated object at (5, 0, 0) and an offset of (0, 1, 0), the rigid body is at (5, 1, 0)
// and this gives back (5, 0, 0).
btTransform PhysicsWorld::Impl::BodyObjectTransform(const BodyRecord& body) const {
    return body.rigid->getWorldTransform() * body.offset.inverse();
}

void PhysicsWorld::Impl::RemoveBody(BodyRecord& body) {
    if (!body.inWorld) return;
    world.removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

void PhysicsWorld::Impl::AddBody(uint32_t index, BodyRecord& body) {
    const bool moves = !body.def.isKinematic;
    // Adding the body makes pairs at once and so calls LayerFilter; its fields must be right
    // before that.
    body.filter.bodyIndex = index;
    body.filter.isDynamic = moves;
    body.filter.isTrigger = false;
    // With a filter callback installed Bullet asks that about pairs instead of comparing group and
    // mask; LayerFilter therefore decides which pairs are made.
    const int group = moves ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    const int mask = moves ? btBroadphaseProxy::AllFilter
                           : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    // Bullet sorts a body as static, kinematic or dynamic when it is added, so flags go first.
    ApplyMassAndFlags(body);
    world.addRigidBody(body.rigid.get(), group, mask);
    body.inWorld = true;
}

// Brings mass, kinematic state, gravity and sleeping in line with the definition, and wakes the
// body. The collision shape must be set already, as the inertia comes from it.
void PhysicsWorld::Impl::ApplyMassAndFlags(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.def.isKinematic) {
        // Zero mass marks a body static; a kinematic one must not be, or it never sleeps and
        // pushes nothing.
        rigid.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        // The flags were read and cleared before setMassProps, so writing them back also drops the
        // static bit that the zero mass has just set.
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        rigid.setCollisionFlags(flags);
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        rigid.getCollisionShape()->calculateLocalInertia(body.def.mass, inertia);
        rigid.setMassProps(body.def.mass, inertia);
    }
    // setMassProps changes only the inertia along the body's own axes; this turns it into world
    // axes for the current rotation.
    rigid.updateInertiaTensor();
    if (body.def.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet stores a body's gravity as a force worked out from its present mass, so this must
        // follow setMassProps: a mass of 2 under -9.81 holds -19.62.
        rigid.setGravity(world.getGravity());
    } else {
        // Without the flag, the world would write its own gravity over the zero when the body is
        // added or the world's gravity changes.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    if (!body.def.canSleep) {
        // The plain setter refuses to leave DISABLE_DEACTIVATION, so both directions of this
        // switch use the forcing call.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
        rigid.forceActivationState(ACTIVE_TAG);
    }
    rigid.activate(true);
}

// Combines the frozen axes with the vertical lock. A body with X frozen and its lock held gets (0,
// 1, 1) * (0, 1, 0) = (0, 1, 0) and no turning; with Y frozen too it cannot move at all.
void PhysicsWorld::Impl::ApplyFactors(BodyRecord& body) {
    const BodyConstraints& c = body.def.constraints;
    btVector3 linear = FactorOf(c.freezePositionX, c.freezePositionY, c.freezePositionZ);
    btVector3 angular = FactorOf(c.freezeRotationX, c.freezeRotationY, c.freezeRotationZ);
    const bool locked = LockHeld(body);
    if (locked) {
        linear *= btVector3(0.0f, 1.0f, 0.0f);
        angular.setZero();
    }
    body.filter.upright = body.def.isKinematic || locked;
    btRigidBody& rigid = *body.rigid;
    rigid.setSleepingThresholds(locked ? kLockedSleepSpeed : kSleepSpeed, kSleepTurn);
    // A body that cannot turn has no gyroscopic effect to work out.
    const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    rigid.setFlags(angular.isZero() ? rigid.getFlags() & ~gyroscopic
                                    : rigid.getFlags() | gyroscopic);
    rigid.setLinearFactor(linear);
    rigid.setAngularFactor(angular);
    // The factors act on later impulses only. Speed the body already has along a newly frozen axis
    // would carry on, so it is cut here.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
}

// Works out the shape, centre of mass, filter bits and sweep settings from the attached colliders
// and re-enters the body, keeping the object's own place. Every handle in body.colliders must be
// live, as the records are used without a check.
void PhysicsWorld::Impl::RebuildBody(uint32_t index, BodyRecord& body) {
    RemoveBody(body);
    // Must be read before the offset changes below; with the new offset the old rigid transform
    // would give a different object place.
    const btTransform objectTransform = BodyObjectTransform(body);
    body.solids.clear();
    body.triggers.clear();
    for (ColliderId id : body.colliders) {
        const ColliderRecord& c = *Collider(id);
        if (!c.def.enabled) continue;
        (c.def.isTrigger ? body.triggers : body.solids).push_back(id);
    }
    // A collider's centre relative to the object. The centre is scaled first and then carried by
    // the collider's pose: a centre of (0, 0.5, 0) at scale 2 lies 1 up the collider's own Y axis.
    const auto local = [&](ColliderId id) {
        const ColliderDef& def = Collider(id)->def;
        return ToBt(def.pose) *
               btTransform(btQuaternion::getIdentity(), ToBt(def.center * def.scale));
    };

    // Held apart from body.compound until the rigid body has its new shape, so the old compound is
    // not destroyed while still in use.
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = body.empty.get();
    body.offset.setIdentity();
    body.filter.layerBits = 0;
    body.filter.collideMask = 0;
    float smallestExtent = 0.0f;
    // A single solid is used directly, and the rigid body takes over its full local pose, rotation
    // included. With several, the offset is a shift only.
    if (body.solids.size() == 1) {
        shape = Collider(body.solids[0])->shape.get();
        body.offset = local(body.solids[0]);
    } else if (body.solids.size() > 1) {
        // The centre of mass is the volume-weighted centre of the colliders.
        btVector3 centroid(0.0f, 0.0f, 0.0f);
        float volume = 0.0f;
        for (ColliderId id : body.solids) {
            const PlacedShape placed = Placed(*Collider(id));
            const glm::vec3 e = placed.halfExtents;
            // Half extents will do as weights, since the common factor of 8 cancels out; a sphere
            // counts as the cube around it. Boxes of half extents (1, 1, 1) at x = 0 and (1, 1, 2)
            // at x = 3 weigh 1 and 2, which puts the centre at 6 / 3 = 2.
            const float v =
                placed.isSphere ? placed.radius * placed.radius * placed.radius : e.x * e.y * e.z;
            centroid += local(id).getOrigin() * v;
            volume += v;
        }
        body.offset.setOrigin(centroid / volume);
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.solids.size()));
        for (ColliderId id : body.solids) {
            // Children are placed relative to the centre of mass: the two boxes of that example go
            // to x = -2 and x = 1. The compound only points at the shapes, so the collider records
            // must outlive its use of them.
            compound->addChildShape(body.offset.inverse() * local(id), Collider(id)->shape.get());
        }
        shape = compound.get();
    }
    for (ColliderId id : body.solids) {
        const ColliderRecord& c = *Collider(id);
        body.filter.layerBits |= 1u << c.def.layer;
        body.filter.collideMask |= layers.Row(c.def.layer);
        const PlacedShape placed = Placed(c);
        const float extent =
            placed.isSphere
                ? placed.radius
                : std::min({placed.halfExtents.x, placed.halfExtents.y, placed.halfExtents.z});
        // Zero stands for no solid seen yet, so the first extent is taken as it is.
        smallestExtent = smallestExtent == 0.0f ? extent : std::min(smallestExtent, extent);
    }
    // Stored relative to the rigid body, not the object, so it has to be redone whenever the
    // offset changes.
    for (ColliderId id : body.triggers)
        Collider(id)->onBody = body.offset.inverse() * local(id);
    body.rigid->setCollisionShape(shape);
    body.compound = std::move(compound);
    const btTransform bodyTransform = objectTransform * body.offset;
    body.rigid->setWorldTransform(bodyTransform);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms.
    // Setting both keeps a shifted centre of mass from passing for motion.
    body.rigid->setInterpolationWorldTransform(bodyTransform);
    const bool ccd = body.def.continuousCollision && smallestExtent > 0.0f;
    // A step longer than the threshold is swept with a sphere, and zero turns this off. Half
    // extents of (0.5, 0.1, 0.5) give a threshold of 0.05 and a sphere radius of 0.09.
    body.rigid->setCcdMotionThreshold(ccd ? smallestExtent * 0.5f : 0.0f);
    body.rigid->setCcdSweptSphereRadius(ccd ? smallestExtent * 0.9f : 0.0f);
    ApplyFactors(body);
    AddBody(index, body);
    SyncTriggers(body);
}

void PhysicsWorld::Impl::WakeNeighbours(const btCollisionObject& object) {
    WakeNeighbours(*object.getCollisionShape(), object.getWorldTransform());
}

// Works on bounding boxes, so it may also wake objects that come near without touching. Call it
// while the shape and transform still describe the place being left or changed.
void PhysicsWorld::Impl::WakeNeighbours(const btCollisionShape& shape, const btTransform& at) {
    struct Waker : btBroadphaseAabbCallback {
        const Impl* impl;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!other->isStaticOrKinematicObject()) other->activate(true);
            // A body's trigger wakes with its body.
            if (other->getUserIndex2() != kColliderObject) return true;
            const ColliderRecord* c =
                impl->colliders.At(static_cast<uint32_t>(other->getUserIndex()));
            if (const BodyRecord* body = c ? impl->Body(c->def.body) : nullptr) {
                body->rigid->activate(true);
                other->forceActivationState(ACTIVE_TAG);
            }
            return true;
        }
    } waker;
    waker.impl = this;
    btVector3 min, max;
    shape.getAabb(at, min, max);
    // Reaches things resting with a small gap between them: a box ending at y = 1 still wakes a
    // body whose box begins at 1.08.
    const btVector3 slack(0.1f, 0.1f, 0.1f);
    broadphase.aabbTest(min - slack, max + slack, waker);
}

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    if (!IsFinite(gravity)) {
        Log::Error("Physics: gravity must be finite");
        return;
    }
    m_impl->world.setGravity(ToBt(gravity));
    m_impl->bodies.ForEach([](uint32_t, BodyRecord& b) { b.rigid->activate(true); });
}

glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(m_impl->world.getGravity());
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= LayerMatrix::kLayers || b < 0 || b >= LayerMatrix::kLayers) {
        Log::Error("Physics: layer pair ({}, {}) is outside 0..31", a, b);
        return;
    }
    // Bodies carry copies of the matrix rows in their filter, and cached pairs were judged by the
    // old ones, so changing the matrix alone would reach neither.
    m_impl->layers.Set(a, b, collide);
    m_impl->RefilterPairs();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return m_impl->layers.Collide(a, b);
}

const std::vector<BodyId>& PhysicsWorld::MovedBodies() const {
    return m_impl->moved;
}

// Returns an empty handle when the definition is refused. The body starts without colliders, on
// the empty shape, and is in the world on return.
BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(def.mass > 0.0f) || !std::isfinite(def.mass)) {
        Log::Error("Physics: body of '{}' refused: mass {} must be a positive number", def.name,
                   def.mass);
        return {};
    }
    if (!IsFinite(def.pose)) {
        Log::Error("Physics: body of '{}' refused: its position or rotation is not a number",
                   def.name);
        return {};
    }
    auto record = std::make_unique<BodyRecord>();
    record->def = def;
    record->def.pose.rotation = glm::normalize(def.pose.rotation);
    record->empty = std::make_unique<btEmptyShape>();
    // No motion state is given, so the transform on the rigid body itself is the one that counts,
    // and BodyPose reads it from there.
    btRigidBody::btRigidBodyConstructionInfo info(def.mass, nullptr, record->empty.get());
    info.m_friction = kFriction;
    info.m_restitution = 0.0f;
    info.m_angularDamping = kAngularDamping;
    record->rigid = std::make_unique<btRigidBody>(info);
    record->rigid->setWorldTransform(ToBt(record->def.pose));
    // The record lives on the heap, so this reference still holds after the pointer to it has
    // moved into the slot table.
    BodyRecord& body = *record;
    const auto [index, generation] = m_impl->bodies.Insert(std::move(record));
    // The index and the filter pointer must be in place before RebuildBody adds the body, because
    // the callbacks read them.
    body.rigid->setUserIndex(static_cast<int>(index));
    body.rigid->setUserIndex2(kBodyObject);
    body.rigid->setUserPointer(&body.filter);
    m_impl->RebuildBody(index, body);
    return {index, generation};
}

// The colliders outlive the body and become free-standing at the place they had on it. With
// parkColliders they are parked and only the pairs they would have made are counted; otherwise
// each is attached again at once.
void PhysicsWorld::Impl::DestroyBody(BodyId id, bool parkColliders) {
    BodyRecord* body = Body(id);
    if (!body) return;
    // Taken while the record still exists, as every collider's new pose is built on it.
    const btTransform objectTransform = BodyObjectTransform(*body);
    WakeNeighbours(*body->rigid);
    RemoveBody(*body);
    PairsNotMade notMade(broadphase);
    for (ColliderId cid : body->colliders) {
        ColliderRecord& c = *Collider(cid);
        if (c.inWorld) {
            world.removeCollisionObject(c.object.get());
            c.inWorld = false;
        }
        c.object.reset();
        // The pose changes meaning here, from relative to the body to relative to the world: with
        // an unrotated object at (10, 0, 0), a collider at (1, 0, 0) ends at (11, 0, 0). Clearing
        // the body handle goes with it.
        c.def.pose = ToPose(objectTransform * ToBt(c.def.pose));
        c.def.body = {};
        if (parkColliders) {
            Park(cid, c);
            if (c.def.enabled) notMade.Enter(*c.shape, ColliderWorldTransform(c));
        } else {
            AttachCollider(cid, c);
        }
    }
    if (parkColliders) {
        notMade.EnterAllAgain();
        notMade.Count();
    }
    // Erased last, because the loop above reads the record's collider list.
    bodies.Erase(id.index);
}

void PhysicsWorld::DestroyBody(BodyId id) {
    m_impl->DestroyBody(id, false);
}

void PhysicsWorld::DestroyBodyBeforeColliders(BodyId id) {
    m_impl->DestroyBody(id, true);
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return m_impl->Body(id) != nullptr;
}

// Moves the body at once without sweeping the path between, and leaves its velocity as it was.
// Returns false for a stale handle or a refused pose, with nothing changed.
bool PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    BodyRecord* body = m_impl->Body(id);
    if (!body) return false;
    if (!IsFinite(pose)) {
        Log::Error("Physics: pose of '{}' refused: its position or rotation is not a number",
                   body->def.name);
        return false;
    }
    const btTransform t = ToBt(Pose{pose.position, glm::normalize(pose.rotation)}) * body->offset;
    body->rigid->setWorldTransform(t);
    // A dynamic body jumps without a trace. A kinematic one keeps its old interpolation transform,
    // from which Bullet works out the speed of the move, so that it can push what it meets.
    if (!body->def.isKinematic) body->rigid->setInterpolationWorldTransform(t);
    body->rigid->activate(true);
    m_impl->SyncTriggers(*body);
    // Queries before the next step see the new place.
    if (body->inWorld) m_impl->world.updateSingleAabb(body->rigid.get());
    for (ColliderId trigger : body->triggers) {
        btCollisionObject& object = *m_impl->Collider(trigger)->object;
        object.forceActivationState(ACTIVE_TAG);
        m_impl->world.updateSingleAabb(&object);
    }
    return true;
}

Pose PhysicsWorld::BodyPose(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body ? ToPose(m_impl->BodyObjectTransform(*body)) : Pose{};
}

bool PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRecord* body = m_impl->Body(id);
    if (!body) return false;
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Physics: mass {} of '{}' refused: it must be a positive number", mass,
                   body->def.name);
        return false;
    }
    body->def.mass = mass;
    // The inertia depends on the mass, and so does the stored gravity force; both are redone here.
    m_impl->ApplyMassAndFlags(*body);
    return true;
}

float PhysicsWorld::Mass(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body ? body->def.mass : 0.0f;
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    BodyRecord* body = m_impl->Body(id);
    if (!body || body->def.isKinematic == kinematic) return;
    body->def.isKinematic = kinematic;
    if (kinematic) {
        // The speed from its dynamic time must not linger, since SetVelocity ignores kinematic
        // bodies.
        body->rigid->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body->rigid->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    // Static and moving objects sit in different broadphase sets; going out and in re-sorts it.
    m_impl->RebuildBody(id.index, *body);
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body && body->def.isKinematic;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    BodyRecord* body = m_impl->Body(id);
    if (!body) return;
    body->def.useGravity = useGravity;
    m_impl->ApplyMassAndFlags(*body);
}

bool PhysicsWorld::UseGravity(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body && body->def.useGravity;
}

void PhysicsWorld::SetCanSleep(BodyId id, bool canSleep) {
    BodyRecord* body = m_impl->Body(id);
    if (!body) return;
    body->def.canSleep = canSleep;
    m_impl->ApplyMassAndFlags(*body);
}

void PhysicsWorld::SetVerticalLock(BodyId id, bool locked) {
    BodyRecord* body = m_impl->Body(id);
    // Setting the same value again changes nothing, so a released lock is taken up again only by
    // switching it off and on.
    if (!body || body->def.verticalLock == locked) return;
    body->def.verticalLock = locked;
    body->lockReleased = false;
    m_impl->ApplyFactors(*body);
}

bool PhysicsWorld::VerticalLock(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body && body->def.verticalLock;
}

// True only while the lock is still asked for but has been let go; a body without a lock reports
// false.
bool PhysicsWorld::IsLockReleased(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body && body->def.verticalLock && body->lockReleased;
}

void PhysicsWorld::ReleaseLock(BodyId id) {
    BodyRecord* body = m_impl->Body(id);
    if (!body) return;
    m_impl->ReleaseLock(*body);
    body->rigid->activate(true);
}

void PhysicsWorld::SetConstraints(BodyId id, const BodyConstraints& constraints) {
    BodyRecord* body = m_impl->Body(id);
    if (!body) return;
    body->def.constraints = constraints;
    m_impl->ApplyFactors(*body);
}

BodyConstraints PhysicsWorld::Constraints(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body ? body->def.constraints : BodyConstraints{};
}

void PhysicsWorld::SetContinuousCollision(BodyId id, bool continuous) {
    BodyRecord* body = m_impl->Body(id);
    if (!body || body->def.continuousCollision == continuous) return;
    body->def.continuousCollision = continuous;
    // The sweep threshold and radius are derived from the solids in RebuildBody, so the switch
    // takes effect there.
    m_impl->RebuildBody(id.index, *body);
}

void PhysicsWorld::SetVelocity(BodyId id, glm::vec3 velocity) {
    BodyRecord* body = m_impl->Body(id);
    if (!body || body->def.isKinematic) return;
    if (!IsFinite(velocity)) {
        Log::Error("Physics: velocity of '{}' refused: it is not a number", body->def.name);
        return;
    }
    // Frozen axes are dropped from the request: with a held lock, (3, 2, 0) becomes (0, 2, 0).
    body->rigid->setLinearVelocity(ToBt(velocity) * body->rigid->getLinearFactor());
    body->rigid->activate(true);
}

glm::vec3 PhysicsWorld::Velocity(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, glm::vec3 velocity) {
    BodyRecord* body = m_impl->Body(id);
    if (!body || body->def.isKinematic) return;
    if (!IsFinite(velocity)) {
        Log::Error("Physics: angular velocity of '{}' refused: it is not a number", body->def.name);
        return;
    }
    body->rigid->setAngularVelocity(ToBt(velocity) * body->rigid->getAngularFactor());
    body->rigid->activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::WakeUp(BodyId id) {
    if (BodyRecord* body = m_impl->Body(id)) body->rigid->activate(true);
}

// A body that is merely ready to sleep, waiting for the rest of its island, still counts as awake.
bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

// Gives 0 for a stale handle, so callers must be ready for a tag that belongs to no body.
uint64_t PhysicsWorld::BodyUser(BodyId id) const {
    const BodyRecord* body = m_impl->Body(id);
    return body ? body->def.user : 0;
}

}  // namespace platform
