/*
 * Keeps the objects of a scene in one owning list and the components due for per-frame hooks in
 * another. Changes to an object's flag or parent end in RefreshActive, which carries the active
 * state down the tree and turns components on and off. Leaving the live list only nulls the entry,
 * so index loops over it can go on while hooks change it; CompactLive closes the gaps at the end
 * of a flush. Destruction runs the hooks of a whole batch first and deletes afterwards.
 */
#include "platform/scene/Scene.h"

#include "platform/Log.h"
#include "platform/run/Scheduler.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace platform {
namespace {
using Hook = void (Component::*)();

// A hook that throws is reported and the frame goes on: one faulty component must not stop the
// game.
void Call(Component& component, Hook hook, const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error("{} on \"{}\" failed: {}", hookName, component.GetGameObject().Name(),
                   error.what());
    }
}

// The children as they are now; hooks may re-parent while we walk.
std::vector<GameObject*> ChildObjects(const GameObject& object) {
    std::vector<GameObject*> children;
    for (Transform* child : object.GetTransform().Children())
        children.push_back(&child->GetGameObject());
    return children;
}
}  // namespace

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() {
    // The hooks run over the whole tree while every object still exists; the deletions below call
    // none. The root list is copied because a hook may re-parent a root.
    if (m_running) {
        for (Transform* root : std::vector<Transform*>(m_roots))
            RunDestroyHooks(root->GetGameObject());
    }
    // With the list emptied, Unregister finds no entry for a component that is still live and only
    // resets its fields.
    m_running = false;
    m_live.clear();
    m_destroyQueue.clear();
    // Children before parents, so no object outlives the links to it.
    while (!m_roots.empty())
        Delete(m_roots.back()->GetGameObject());
}

// Active flags are kept up to date even while the scene is not running, so only the hooks have to
// be caught up here. m_running must be set first, as AwakeAndEnable does nothing without it.
void Scene::Start() {
    if (m_running) return;
    m_running = true;
    for (Transform* root : std::vector<Transform*>(m_roots))
        RunActivation(root->GetGameObject());
}

// The object enters as a root even when def names a parent: SetParent then takes it out of the
// root list and, if the parent lives in another scene, moves it there.
GameObject& Scene::CreateObject(const GameObjectDef& def) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, def));
    GameObject& object = *owned;
    object.m_slot = m_objects.size();
    m_objects.push_back(std::move(owned));
    m_roots.push_back(&object.m_transform);
    if (def.parent) {
        object.m_transform.SetParent(def.parent, false);
    } else {
        // SetParent ends with this call itself, so only an object that stays a root needs it here.
        RefreshActive(object);
    }
    return object;
}

// The first root whose name matches decides. For "Canvas/Menu" the rest, "Menu", is looked up
// under that root only; a second root named "Canvas" is not tried.
GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* root : m_roots) {
        if (root->GetGameObject().Name() != first) continue;
        if (slash == std::string_view::npos) return &root->GetGameObject();
        Transform* found = root->Find(path.substr(slash + 1));
        return found ? &found->GetGameObject() : nullptr;
    }
    return nullptr;
}

void Scene::RefreshActive(GameObject& object) {
    const Transform* parent = object.m_transform.Parent();
    const bool active =
        object.m_activeSelf && (!parent || parent->GetGameObject().m_activeInHierarchy);
    // Descendants depend on this object only through this value, so when it stays the same the
    // whole subtree is already right.
    if (active == object.m_activeInHierarchy) return;
    // Written before any hook runs, so that a hook that flips the object again is compared with
    // the new state.
    object.m_activeInHierarchy = active;
    if (m_running) {
        // The size is read anew at each step, so the loop also covers components added by a hook.
        for (std::size_t i = 0; i < object.m_components.size(); ++i) {
            // A hook may flip the object again; the rest then waits for that change.
            if (object.m_activeInHierarchy != active) return;
            Component& component = *object.m_components[i];
            if (active) {
                AwakeAndEnable(component);
            } else {
                Scheduler::Instance().StopAll(component.Id());
                if (component.m_live) Disable(component);
            }
        }
    }
    // A child that a hook moved elsewhere was refreshed by SetParent and is skipped. The child's
    // own scene is used because a hook may have moved the whole object to another one.
    for (GameObject* child : ChildObjects(object))
        if (child->m_transform.Parent() == &object.m_transform)
            child->m_scene->RefreshActive(*child);
}

// Runs hooks only and leaves the active flags alone. It stops at the component whose hook
// deactivates the object, and inactive children are turned away by the first test.
void Scene::RunActivation(GameObject& object) {
    if (!object.m_activeInHierarchy) return;
    for (std::size_t i = 0; i < object.m_components.size() && object.m_activeInHierarchy; ++i)
        AwakeAndEnable(*object.m_components[i]);
    for (GameObject* child : ChildObjects(object))
        RunActivation(*child);
}

// Awake runs once, even for a disabled component on an active object; OnEnable needs the component
// enabled as well. m_awoken is set before the call so that a nested activation cannot repeat it,
// and the second test comes after Awake because that hook may have changed all it reads.
void Scene::AwakeAndEnable(Component& component) {
    if (!m_running || component.m_dying) return;
    if (!component.m_awoken) {
        component.m_awoken = true;
        Call(component, &Component::Awake, "Awake");
    }
    if (component.m_enabled && !component.m_live && component.GetGameObject().m_activeInHierarchy)
        Enable(component);
}

void Scene::Enable(Component& component) {
    if (component.m_dying) return;
    Register(component);
    Call(component, &Component::OnEnable, "OnEnable");
}

// Puts null in the component's entry instead of erasing it, so the positions used by a running
// pass stay valid. A component that already left the per-frame list has slot -1, which becomes a
// huge unsigned number and fails the bounds test.
void Scene::Unregister(Component& component) {
    component.m_live = false;
    const auto slot = static_cast<std::size_t>(component.m_updateSlot);
    if (slot < m_live.size() && m_live[slot] == &component) {
        m_live[slot] = nullptr;
        ++m_removedLive;
        if (!component.m_started) --m_unstarted;
    }
    component.m_updateSlot = -1;
}

// New entries go to the end: RunLive, with its count fixed at the start, does not reach them in
// the same pass, while RunStarts does.
void Scene::Register(Component& component) {
    component.m_live = true;
    component.m_updateSlot = static_cast<int>(m_live.size());
    m_live.push_back(&component);
    if (!component.m_started) ++m_unstarted;
}

// The component is out of the list and no longer live before OnDisable runs, so a nested request
// does not disable it twice.
void Scene::Disable(Component& component) {
    Unregister(component);
    Call(component, &Component::OnDisable, "OnDisable");
}

// Components not yet started are passed over, so one enabled after RunStarts gets its Start before
// its first per-frame hook.
void Scene::RunLive(Hook hook, unsigned char idle, const char* hookName) {
    const std::size_t count = m_live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_live[i];
        if (!component || !component->m_started) continue;
        if (!(component->m_idleHooks & idle)) Call(*component, hook, hookName);
        // Started and without any per-frame hook, found so now or copied from a template that
        // was: it stays live but leaves the per-frame list.
        if (m_live[i] == component && component->m_idleHooks == Component::kIdleAll) {
            // m_live on the component stays true, so it still gets OnDisable later. The entry was
            // compared before the component was read again, because the hook may have removed it.
            m_live[i] = nullptr;
            ++m_removedLive;
            component->m_updateSlot = -1;
        }
    }
}

// The count of unstarted components ends the pass early: if the only one waiting is at index 3,
// nothing after index 3 is looked at.
void Scene::RunStarts() {
    // Index loop: components made live by a Start also start in this pass.
    for (std::size_t i = 0; m_unstarted > 0 && i < m_live.size(); ++i) {
        Component* component = m_live[i];
        if (!component || component->m_started) continue;
        // Flag and count change before the hook, so a component that disables itself in Start is
        // not counted down a second time by Unregister.
        component->m_started = true;
        --m_unstarted;
        Call(*component, &Component::Start, "Start");
    }
}

void Scene::RunFixedUpdate() {
    RunLive(&Component::FixedUpdate, Component::kIdleFixedUpdate, "FixedUpdate");
}

void Scene::RunUpdate() {
    RunLive(&Component::Update, Component::kIdleUpdate, "Update");
}

void Scene::RunLateUpdate() {
    RunLive(&Component::LateUpdate, Component::kIdleLateUpdate, "LateUpdate");
}

void Scene::FlushDestroyed() {
    // Hooks of a batch may ask for more; those go in the next round of the same flush.
    while (!m_destroyQueue.empty()) {
        // The queue holds ids, not pointers: a target may be listed twice or go along with its
        // parent earlier in the batch, and the look-up then gives null.
        const std::vector<ObjectId> batch = std::exchange(m_destroyQueue, {});
        for (ObjectId id : batch) {
            Object* target = Object::Find(id);
            if (!target) continue;
            if (auto* object = target->AsGameObject()) {
                RunDestroyHooks(*object);
            } else if (auto* component = target->AsComponent()) {
                RunDestroyHooks(*component);
            }
        }
        // Hooks ran for the whole batch before anything goes, so they could still reach it.
        TakeOutRoots(batch);
        for (ObjectId id : batch) {
            Object* target = Object::Find(id);
            if (!target) continue;
            if (auto* object = target->AsGameObject()) {
                // A target without a parent was a root before and has been taken out.
                object->m_scene->Delete(*object, object->m_transform.Parent() != nullptr);
            } else if (auto* component = target->AsComponent()) {
                component->GetGameObject().m_scene->Delete(*component);
            }
        }
    }
    // Closing the gaps shifts entries, so it waits until the hooks and deletions of the flush are
    // done.
    CompactLive();
}

void Scene::RunDestroyHooks(GameObject& object) {
    object.m_destroyRequested = true;
    for (std::size_t i = 0; i < object.m_components.size(); ++i)
        RunDestroyHooks(*object.m_components[i]);
    // A child moved out by a hook is no longer part of this destruction.
    for (GameObject* child : ChildObjects(object))
        if (child->m_transform.Parent() == &object.m_transform) RunDestroyHooks(*child);
}

// m_dying lets the hooks run once, even when a component is queued both by itself and through its
// object. OnDisable comes before OnDestroy, and a component that never awoke gets no OnDestroy.
void Scene::RunDestroyHooks(Component& component) {
    if (component.m_dying) return;
    component.m_dying = true;
    component.m_destroyRequested = true;
    Scheduler::Instance().Forget(component.Id());
    Scene& scene = *component.GetGameObject().m_scene;
    if (component.m_live) scene.Disable(component);
    if (component.m_awoken && scene.m_running) Call(component, &Component::OnDestroy, "OnDestroy");
}

void Scene::Delete(Component& component) {
    if (component.m_live) Unregister(component);
    // Repeated from RunDestroyHooks, which calls it before the last hooks run, and needed for a
    // scene that is torn down without running hooks.
    Scheduler::Instance().Forget(component.Id());
    component.GetGameObject().m_transform.TouchSubtree();
    auto& components = component.GetGameObject().m_components;
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

// Each child must unlink itself, or the first loop would not end. Taking the last one each time
// lets Unlink, which searches from the back, find it at once.
void Scene::Delete(GameObject& object, bool listed) {
    while (object.m_transform.ChildCount() > 0)
        Delete(object.m_transform.Children().back()->GetGameObject());
    while (!object.m_components.empty())
        Delete(*object.m_components.back());
    if (Transform* parent = object.m_transform.Parent()) parent->TouchSubtree();
    if (listed) object.m_transform.Unlink();
    Release(object);  // the object goes with the released pointer
}

void Scene::TakeOutRoots(const std::vector<ObjectId>& batch) {
    // Everything compared here is alive: nothing of the batch has been deleted yet.
    std::vector<const Transform*> leaving;
    std::vector<Scene*> scenes;
    for (ObjectId id : batch) {
        auto* object = FindGameObject(id);
        // Objects with a parent stay in their sibling list here; Delete unlinks those one by one.
        if (!object || object->m_transform.Parent()) continue;
        leaving.push_back(&object->m_transform);
        if (std::find(scenes.begin(), scenes.end(), object->m_scene) == scenes.end())
            scenes.push_back(object->m_scene);
    }
    // std::less gives a total order even for pointers to unrelated objects, which the plain
    // operator does not promise.
    const std::less<const Transform*> before;
    std::sort(leaving.begin(), leaving.end(), before);
    for (Scene* scene : scenes)
        std::erase_if(scene->m_roots, [&](const Transform* root) {
            return std::binary_search(leaving.begin(), leaving.end(), root, before);
        });
}

// With five objects, releasing slot 1 moves the one at slot 4 there and sets its m_slot to 1.
// Object order is therefore not kept; the order of roots lives in m_roots.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    // Swap-remove keeps this O(1) in the object list.
    const std::size_t slot = object.m_slot;
    std::unique_ptr<GameObject> owned = std::move(m_objects[slot]);
    if (slot + 1 != m_objects.size()) {
        m_objects[slot] = std::move(m_objects.back());
        m_objects[slot]->m_slot = slot;
    }
    m_objects.pop_back();
    return owned;
}

// The order of the remaining entries is kept. With a null at 1, the component at 2 moves to 1 and
// its slot must follow, since Unregister finds it by that number.
void Scene::CompactLive() {
    if (m_removedLive == 0) return;
    std::erase(m_live, nullptr);
    for (std::size_t i = 0; i < m_live.size(); ++i)
        m_live[i]->m_updateSlot = static_cast<int>(i);
    m_removedLive = 0;
}

// Moves ownership and registrations without running hooks; root lists and parent links are left to
// the caller. Unregister and Register also carry the unstarted count from one scene to the other.
void Scene::Adopt(GameObject& root) {
    Scene& from = *root.m_scene;
    for (GameObject* child : ChildObjects(root))
        Adopt(*child);
    for (const auto& owned : root.m_components) {
        Component& component = *owned;
        if (component.m_live) {
            from.Unregister(component);
            Register(component);
        }
        // The old scene may be destroyed, queue included, before its next flush, so the request is
        // entered here too.
        if (component.m_destroyRequested) m_destroyQueue.push_back(component.Id());
    }
    if (root.m_destroyRequested) m_destroyQueue.push_back(root.Id());

    // Release finds the entry through the old m_slot, so it must come before the new slot is
    // written.
    std::unique_ptr<GameObject> owned = from.Release(root);
    root.m_scene = this;
    root.m_slot = m_objects.size();
    m_objects.push_back(std::move(owned));
}

}  // namespace platform
