// Base of every behaviour attached to a GameObject: lifecycle hooks, delayed calls, stepwise tasks.
//
// Hook order (each object in tree order, parent before children; on one object, its components
// in the order they were added):
//   created (AddComponent on an object active in a running scene): Awake, OnEnable at once;
//     Start in the Start pass that opens the next frame (or in the running pass, when a Start
//     added it), before its first FixedUpdate and Update.
//   instantiated: the whole copy is built first, then Awake, OnEnable per component (if active).
//   activated (SetActive(true), enabled = true, scene becomes the running one): Awake the first
//     time only, then OnEnable for every enabled component.
//   deactivated (SetActive(false), enabled = false): OnDisable for every component that was
//     enabled; its stepwise tasks stop when the object is deactivated.
//   destroyed (end of frame): OnDisable if it was enabled and active, then OnDestroy if Awake ran.
// Awake and OnDestroy never run twice; Start runs at most once; OnEnable/OnDisable pair up.
// A hook that throws is logged ("<Hook> on "<object>" failed: <what>") and the frame goes on.
#pragma once

#include "platform/run/Coroutine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Collider;
class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the enabled flag and the fields of the derived class, nothing of the runtime
    // state (owner, hooks run, delayed calls, tasks).
    Component(const Component& other)
        : Object(other), m_enabled(other.m_enabled), m_typeIndex(other.m_typeIndex) {}
    ~Component() override;
    Component* AsComponent() override { return this; }

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_enabled; }
    // Runs OnEnable or OnDisable when the object is active in a running scene.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // The number of this component's type (ComponentTypes.h); numbered when first asked.
    std::uint32_t TypeIndex() const { return m_typeIndex ? m_typeIndex : NumberType(); }

    // A copy for Instantiate. The default copies through T's copy constructor (recorded by
    // AddComponent<T>); a component that is not copyable overrides it. Null means "cannot copy".
    virtual std::unique_ptr<Component> Clone() const;
    // Lists every Ref field so a copy can point them into the copied tree: visit(m_target); ...
    virtual void VisitRefs(RefVisitor& visit) { (void)visit; }

    // Physics messages, after the step; they reach disabled components too.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    // Delayed calls by name on scaled time. A delay of 0 runs in the next frame. They keep firing
    // while the component is disabled or its object inactive, and end when it is destroyed.
    // A new call under a name already in use adds another one; CancelInvoke(name) ends them all.
    void Invoke(std::string name, float delay, std::function<void()> call);
    // Fires first after `first` seconds, then every `period` seconds (at most once per frame).
    void InvokeRepeating(std::string name, float first, float period, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Runs the task's first step at once; later steps resume in the frame loop's task phase.
    // Refused (warning, handle of a finished task) when the object is not active.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

protected:
    // Once, when the object first becomes active in a running scene (even if disabled).
    virtual void Awake() {}
    // Each time the component becomes enabled on an active object; after Awake the first time.
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    // The three per-frame hooks below: the base versions tell the scene that the component has
    // none, so it is not called for them again; an override does not call them.
    // Every frame while enabled and active, with Time::DeltaTime() (0 at time scale 0).
    virtual void Update() { m_idleHooks |= kIdleUpdate; }
    // Every frame after Update, tasks and tweens.
    virtual void LateUpdate() { m_idleHooks |= kIdleLateUpdate; }
    // Every fixed step (Time::FixedDeltaTime()) before the physics step; none at time scale 0.
    virtual void FixedUpdate() { m_idleHooks |= kIdleFixedUpdate; }
    // Each time it stops being enabled and active, including just before OnDestroy.
    virtual void OnDisable() {}
    // Once, if Awake ran: at the end of the frame it was destroyed in, when its scene goes, or
    // inside DestroyImmediate.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend void Destroy(Component&);

    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    std::uint32_t NumberType() const;
    enum IdleHook : unsigned char {
        kIdleUpdate = 1,
        kIdleLateUpdate = 2,
        kIdleFixedUpdate = 4,
        kIdleAll = 7
    };

    GameObject* m_gameObject = nullptr;
    Cloner m_cloner = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;  // OnEnable ran without a matching OnDisable
    bool m_destroyRequested = false;
    bool m_dying = false;   // its destruction hooks are running: it can no longer be enabled
    int m_updateSlot = -1;  // index in the scene's list of live components; -1 when not in it
    unsigned char m_idleHooks = 0;          // IdleHook bits of the per-frame hooks it does not have
    mutable std::uint32_t m_typeIndex = 0;  // 0 until numbered; a copy starts with its original's
};

// Deferred: the component goes at the end of the frame. Safe to ask twice.
void Destroy(Component& component);
// At once, with the same caution as DestroyImmediate(GameObject&).
void DestroyImmediate(Component& component);

}  // namespace platform
