// The physics of one running scene: its world, the bodies and colliders enabled in it, the
// transform sync around each step and the trigger messages after it.
#pragma once

#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

namespace platform {

class Collider;
class Component;
class Rigidbody;
class Scene;

class PhysicsScene {
public:
    // The scene's physics, made on first use. The registry owns it; it goes once nothing is
    // enabled in it any more (at the next step).
    static PhysicsScene& Of(Scene& scene);
    static PhysicsScene* Find(const Scene& scene);

    // Frame loop hooks: one fixed step of every scene, then the trigger messages of that step.
    static void StepAll();
    static void DeliverAll();
    static void ForEach(const std::function<void(PhysicsScene&)>& visit);

    PhysicsWorld& World() { return m_world; }

    // Pushes moved transforms into the world, steps it, writes dynamic bodies back and keeps the
    // trigger events for Deliver.
    void Step();
    // Sends the kept events to the components: enter and exit messages, also to disabled ones.
    void Deliver();

    // Called by the components while they are enabled; the pointers stay valid until Remove.
    void Add(Rigidbody& body) { m_bodies.push_back(&body); }
    void Remove(Rigidbody& body);
    void Add(Collider& collider) { m_colliders.push_back(&collider); }
    void Remove(Collider& collider);
    const std::vector<Collider*>& Colliders() const { return m_colliders; }

    // The component a world handle belongs to, or null.
    Collider* ColliderOf(ColliderId id) const;

    // Takes the gravity and layer settings of Physics.
    explicit PhysicsScene(Scene& scene);

private:
    void SyncIn();
    void SyncOut();
    void Notify(Collider& self, Collider& other, TriggerPhase phase);

    Scene* m_scene;
    PhysicsWorld m_world;
    std::vector<Rigidbody*> m_bodies;
    std::vector<Collider*> m_colliders;
    std::vector<TriggerEvent> m_events;  // of the last step, until delivered
    std::vector<TriggerEvent> m_delivering;
    std::vector<Ref<Component>> m_receivers;  // of the messages being sent
};

// World handles carry their component's object id as the user tag.
uint64_t PackId(ObjectId id);
ObjectId UnpackId(uint64_t user);

}  // namespace platform
