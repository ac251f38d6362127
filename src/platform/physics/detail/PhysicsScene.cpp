#include "platform/physics/detail/PhysicsScene.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/TransformPose.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {

namespace {

std::vector<std::unique_ptr<PhysicsScene>>& Registry() {
    static std::vector<std::unique_ptr<PhysicsScene>> registry;
    return registry;
}

// Bit-exact, so a refused value (NaN included) is not offered again every step; otherwise equal
// but for the rounding of going through the hierarchy and back.
bool Unchanged(const Pose& now, const Pose& synced) {
    if (std::memcmp(&now, &synced, sizeof(Pose)) == 0) return true;
    const glm::vec3 d = glm::abs(now.position - synced.position);
    const float allowed = 1e-5f * std::max(1.0f, glm::length(synced.position));
    const glm::quat& q = now.rotation;
    const glm::quat& r = synced.rotation;
    const float turn = std::max(
        {std::abs(q.x - r.x), std::abs(q.y - r.y), std::abs(q.z - r.z), std::abs(q.w - r.w)});
    return std::max({d.x, d.y, d.z}) <= allowed && turn <= 1e-5f;
}

}  // namespace

uint64_t PackId(ObjectId id) {
    return (uint64_t{id.generation} << 32) | id.index;
}
ObjectId UnpackId(uint64_t user) {
    return {static_cast<uint32_t>(user & 0xffffffffu), static_cast<uint32_t>(user >> 32)};
}

PhysicsScene::PhysicsScene(Scene& scene) : m_scene(&scene) {
    m_world.SetGravity(Physics::Gravity());
    for (int a = 0; a < 32; ++a) {
        for (int b = a; b < 32; ++b) {
            if (Physics::GetIgnoreLayerCollision(a, b)) m_world.SetLayerCollision(a, b, false);
        }
    }
}

PhysicsScene& PhysicsScene::Of(Scene& scene) {
    if (PhysicsScene* found = Find(scene)) return *found;
    return *Registry().emplace_back(std::make_unique<PhysicsScene>(scene));
}

PhysicsScene* PhysicsScene::Find(const Scene& scene) {
    for (const auto& physics : Registry()) {
        if (physics->m_scene == &scene) return physics.get();
    }
    return nullptr;
}

void PhysicsScene::ForEach(const std::function<void(PhysicsScene&)>& visit) {
    for (const auto& physics : Registry())
        visit(*physics);
}

void PhysicsScene::StepAll() {
    auto& registry = Registry();
    std::erase_if(registry,
                  [](const auto& p) { return p->m_bodies.empty() && p->m_colliders.empty(); });
    for (const auto& physics : registry)
        physics->Step();
}

void PhysicsScene::DeliverAll() {
    // Delivery may enable colliders in a scene without physics yet, which adds to the registry.
    for (size_t i = 0; i < Registry().size(); ++i)
        Registry()[i]->Deliver();
}

void PhysicsScene::Remove(Rigidbody& body) {
    std::erase(m_bodies, &body);
}
void PhysicsScene::Remove(Collider& collider) {
    std::erase(m_colliders, &collider);
}

Collider* PhysicsScene::ColliderOf(ColliderId id) const {
    const ColliderDef* def = m_world.Definition(id);
    if (!def) return nullptr;
    Component* component = FindComponent(UnpackId(def->user));
    auto* collider = component ? ComponentAs<Collider>(component) : nullptr;
    return collider && collider->m_collider == id ? collider : nullptr;
}

void PhysicsScene::SyncIn() {
    // One walk up the hierarchy per body that moved; its colliders build on it.
    for (Rigidbody* body : m_bodies) {
        const uint64_t chain = body->GetTransform().ChainVersion();
        if (chain == body->m_syncedChain && body->m_body) continue;
        body->m_syncedChain = chain;
        body->m_stepPose = PoseIn(body->GetTransform());
    }
    for (Collider* collider : m_colliders)
        collider->Refresh();
    for (Rigidbody* body : m_bodies) {
        if (!body->m_stepPose) continue;
        const Pose now = body->m_stepPose->pose;
        body->m_stepPose.reset();
        if (Unchanged(now, body->m_syncedPose)) continue;
        if (!body->m_body) {
            body->CreateBody();  // refused before for a pose that was not a number
            continue;
        }
        body->m_syncedPose = now;
        m_world.SetBodyPose(body->m_body, now);
    }
}

void PhysicsScene::SyncOut() {
    // The cells of a floor come one after another and share their parent's pose.
    const Transform* lastParent = nullptr;
    ScaledPose parentPose;
    for (BodyId id : m_world.MovedBodies()) {
        auto* body = static_cast<Rigidbody*>(Object::Find(UnpackId(m_world.BodyUser(id))));
        if (!body) continue;
        Transform& t = body->GetTransform();
        const Pose pose = m_world.BodyPose(id);
        if (const Transform* parent = t.Parent()) {
            if (parent != lastParent) parentPose = PoseIn(*parent);
            lastParent = parent;
            SetWorldPose(t, pose, parentPose);
        } else {
            SetWorldPose(t, pose);
        }
        body->m_syncedPose = pose;
        // Written from the world's own pose: the next step has nothing to compare.
        body->m_syncedChain = t.ChainVersion();
        body->m_wroteBack = true;
    }
    // A collider of a body written back keeps its place on the body, so its definition stands.
    // Every collider was compared with its transform before the step, and the body's new version
    // is the newest on its chain.
    for (Collider* collider : m_colliders) {
        const Rigidbody* owner = collider->m_owner;
        if (owner && owner->m_wroteBack && collider->m_synced)
            collider->m_syncedChain = std::max(collider->m_syncedChain, owner->m_syncedChain);
    }
    for (Rigidbody* body : m_bodies)
        body->m_wroteBack = false;
}

void PhysicsScene::Step() {
    SyncIn();
    const std::vector<TriggerEvent>& events = m_world.Step();
    SyncOut();
    m_events.insert(m_events.end(), events.begin(), events.end());
}

void PhysicsScene::Deliver() {
    // Kept between frames, so a frame's messages reuse the last one's memory.
    m_delivering.swap(m_events);
    for (const TriggerEvent& e : m_delivering) {
        // Looked up per event: an earlier message may have disabled either collider.
        Collider* first = ColliderOf(e.first);
        Collider* second = ColliderOf(e.second);
        if (!first || !second) continue;
        Notify(*first, *second, e.phase);
        first = ColliderOf(e.first);
        second = ColliderOf(e.second);
        if (!first || !second) continue;
        Notify(*second, *first, e.phase);
    }
    m_delivering.clear();
}

void PhysicsScene::Notify(Collider& self, Collider& other, TriggerPhase phase) {
    GameObject* receivers[2] = {nullptr, nullptr};
    GameObject& own = self.GetGameObject();
    GameObject* bodyObject = self.m_owner ? &self.m_owner->GetGameObject() : nullptr;
    if (self.m_synced && self.m_synced->isTrigger) {
        receivers[0] = &own;
        if (bodyObject != &own) receivers[1] = bodyObject;
    } else {
        receivers[0] = bodyObject ? bodyObject : &own;
    }
    const Ref<Collider> otherRef(other);
    for (GameObject* object : receivers) {
        if (!object) continue;
        // The receivers as they were before the first message, after the lists of any messages
        // their hooks send: by index, as those may move the list.
        const std::size_t first = m_receivers.size();
        for (const auto& c : object->Components())
            m_receivers.emplace_back(c.get());
        const std::size_t end = m_receivers.size();
        for (std::size_t i = first; i < end; ++i) {
            Component* c = m_receivers[i].Get();
            Collider* target = otherRef.Get();
            if (!c || !target) continue;
            if (phase == TriggerPhase::Enter) {
                c->OnTriggerEnter(*target);
            } else {
                c->OnTriggerExit(*target);
            }
        }
        m_receivers.resize(first);
    }
}

}  // namespace platform
