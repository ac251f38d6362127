// The fixed step, trigger pairs read from the contact manifolds after it, and sphere queries.
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>

namespace platform {

// Turns one side of a contact into a collider id. The second user index tells whether the first
// one counts colliders or bodies; a body then needs the child index to pick among its solids, so
// their order has to match the compound's children. An empty id means no collider could be named.
ColliderId PhysicsWorld::Impl::ResolveCollider(const btCollisionObject* object,
                                               int childIndex) const {
    const auto index = static_cast<uint32_t>(object->getUserIndex());
    if (object->getUserIndex2() == kColliderObject) return ColliderIdAt(index);
    const BodyRecord* body = bodies.At(index);
    if (!body || body->solids.empty()) return {};
    if (body->solids.size() == 1) return body->solids[0];
    if (childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return {};
    return body->solids[childIndex];
}

// Rebuilds the set of touching trigger pairs from the manifolds and compares it with the set of
// the step before, so a pair reports Enter once, nothing while it lasts, and Exit once.
void PhysicsWorld::Impl::UpdateTriggerPairs() {
    scratch.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // Two objects that both respond to contacts are a solid touch, not a trigger pair.
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        // Each child of a compound has its own manifold, so one point names the child.
        const btManifoldPoint& point = m->getContactPoint(0);
        const ColliderId ca = ResolveCollider(a, point.m_index0);
        const ColliderId cb = ResolveCollider(b, point.m_index1);
        if (!ca || !cb) continue;
        scratch.push_back(MakePair(ca.index, cb.index));
    }
    events.clear();
    // The same pairs from the same manifolds as after the last step: none entered or left.
    if (scratch == lastFound) return;
    // Stored before sorting, because the next step compares its own unsorted list with it. A mere
    // change of manifold order only costs a needless diff, which yields no events.
    lastFound = scratch;
    std::sort(scratch.begin(), scratch.end());
    scratch.erase(std::unique(scratch.begin(), scratch.end()), scratch.end());

    // Pairs of `from` missing in the sorted `without` become events of the phase.
    const auto diff = [&](const std::vector<TriggerPair>& from,
                          const std::vector<TriggerPair>& without, TriggerPhase phase) {
        // One walk over two sorted lists: with from {2, 5} and without {2, 7}, 2 is matched, while
        // 5 stops at 7 and becomes an event. Both lists must be sorted and free of duplicates.
        auto it = without.begin();
        for (const TriggerPair& p : from) {
            while (it != without.end() && *it < p)
                ++it;
            if (it == without.end() || p < *it) {
                events.push_back({phase, ColliderIdAt(static_cast<uint32_t>(p >> 32)),
                                  ColliderIdAt(static_cast<uint32_t>(p))});
            }
        }
    };
    diff(scratch, pairs, TriggerPhase::Enter);
    diff(pairs, scratch, TriggerPhase::Exit);
    // The new set becomes the reference for the next step; the old one's buffer is reused as
    // scratch.
    pairs.swap(scratch);
}

void PhysicsWorld::Impl::RefilterPairs() {
    bodies.ForEach([&](uint32_t index, BodyRecord& body) { RebuildBody(index, body); });
    colliders.ForEach([&](uint32_t, ColliderRecord& c) {
        if (!c.inWorld) return;
        c.filter.collideMask = layers.Row(c.def.layer);
        // Read before the removal, which destroys the broadphase handle. Taking the object out and
        // adding it again drops its cached pairs, so they are filtered afresh.
        const int group = c.object->getBroadphaseHandle()->m_collisionFilterGroup;
        const int mask = c.object->getBroadphaseHandle()->m_collisionFilterMask;
        world.removeCollisionObject(c.object.get());
        world.addCollisionObject(c.object.get(), group, mask);
    });
}

// Runs one fixed step and returns the trigger events it caused. The list is the world's own buffer
// and is refilled by the next call, so copy what must last longer.
const std::vector<TriggerEvent>& PhysicsWorld::Step() {
    Impl& w = *m_impl;
    w.AttachParked();
    // Has to precede the simulation: NearCallback reads these flags to skip pairs in which nothing
    // moved.
    w.MarkMovedObjects();
    // With zero substeps Bullet takes exactly one step of the given length, without accumulating
    // time or interpolating.
    w.world.stepSimulation(kStep, 0, kStep);
    w.RelockResting();
    w.moved.clear();
    w.bodies.ForEach([&](uint32_t index, BodyRecord& body) {
        if (body.def.isKinematic || !body.rigid->isActive()) return;
        w.moved.push_back(w.BodyIdAt(index));
        if (!body.triggers.empty()) w.SyncTriggers(body);
    });
    // Triggers sleep while their body sleeps (static ones after their first step): a pair of two
    // sleeping objects cannot change, and skipping it keeps a resting tower cheap.
    w.colliders.ForEach([&](uint32_t, ColliderRecord& c) {
        if (!c.inWorld || !c.def.isTrigger) return;
        const BodyRecord* body = w.Body(c.def.body);
        c.object->forceActivationState(body && body->rigid->isActive() ? ACTIVE_TAG
                                                                       : ISLAND_SLEEPING);
    });
    w.UpdateTriggerPairs();
    return w.events;
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius,
                                                    uint32_t layerMask) const {
    struct Collect : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } collect;
    std::vector<ColliderId> result;
    if (!IsFinite(centre) || !(radius >= 0.0f)) return result;
    m_impl->AttachParked();
    const btVector3 extent(radius, radius, radius);
    // The box only gathers candidates: its corners reach beyond the sphere, and a body's bounds
    // span all its solids, so each collider still gets the exact test.
    m_impl->broadphase.aabbTest(ToBt(centre) - extent, ToBt(centre) + extent, collect);
    const auto test = [&](ColliderId id) {
        const ColliderRecord& c = *m_impl->Collider(id);
        if (!((layerMask >> c.def.layer) & 1u)) return;
        // A shape containing the centre has distance 0, so even radius 0 finds it; a shape just
        // touching the sphere counts too.
        if (ClosestPointOnShape(m_impl->Placed(c), centre).distance <= radius) result.push_back(id);
    };
    for (const btCollisionObject* object : collect.found) {
        const auto index = static_cast<uint32_t>(object->getUserIndex());
        if (object->getUserIndex2() == kColliderObject) {
            test(m_impl->ColliderIdAt(index));
        } else {
            for (ColliderId id : m_impl->bodies.At(index)->solids)
                test(id);
        }
    }
    return result;
}

}  // namespace platform
