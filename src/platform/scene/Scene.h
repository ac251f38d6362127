// A scene: the owner of its GameObjects and the list of live components the frame loop drives.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class Transform;

// A Scene owns every GameObject in it until the object is destroyed or moves to another scene.
// A scene that is not running (being loaded, or a library of templates) holds objects without
// running their hooks; Start() makes it run: Awake/OnEnable for everything active in it.
class Scene {
public:
    explicit Scene(std::string name = "Untitled");
    // Destroys every object at once, running OnDisable/OnDestroy when the scene was running.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    bool Running() const { return m_running; }
    void Start();

    GameObject& CreateObject(const GameObjectDef& def = {});
    // Root objects in order.
    const std::vector<Transform*>& Roots() const { return m_roots; }
    // An object by path from the roots ("Canvas/Menu/Start"), or null.
    GameObject* Find(std::string_view path) const;
    std::size_t ObjectCount() const { return m_objects.size(); }

private:
    friend class FrameLoop;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneLoading;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);
    friend void DestroyImmediate(GameObject&);
    friend void DestroyImmediate(Component&);

    // Frame phases, called by the frame loop in its order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // End-of-frame destruction: everything asked for this frame, and what its hooks ask for.
    void FlushDestroyed();

    // Hook plumbing. RefreshActive recomputes ActiveInHierarchy below an object whose flag or
    // parent changed and runs the hooks of what changed.
    void RefreshActive(GameObject& object);
    void RunActivation(GameObject& object);  // Awake/OnEnable of an active subtree
    void AwakeAndEnable(Component& component);
    void Enable(Component& component);
    void Register(Component& component);    // into the live list, no hook
    void Unregister(Component& component);  // out of it, no hook
    void Disable(Component& component);
    void QueueDestroy(ObjectId id) { m_destroyQueue.push_back(id); }
    void RunDestroyHooks(GameObject& object);
    void RunDestroyHooks(Component& component);
    // listed: still in its sibling list (TakeOutRoots took it out otherwise).
    void Delete(GameObject& object, bool listed = true);
    void Delete(Component& component);
    // Takes the batch's root objects out of their root lists, one pass per list, ahead of their
    // deletion: removing them one by one would scan the list for each.
    static void TakeOutRoots(const std::vector<ObjectId>& batch);
    // Takes the object out of the object list, ownership and all; it keeps its links.
    std::unique_ptr<GameObject> Release(GameObject& object);
    void CompactLive();
    // Moves a root's subtree (with its registrations and pending destruction) into this scene.
    void Adopt(GameObject& root);

    // Calls a hook on every live, started component that was live when the pass began, but for
    // those whose idle bits say they have none.
    void RunLive(void (Component::*hook)(), unsigned char idle, const char* hookName);

    std::string m_name;
    bool m_running = false;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Transform*> m_roots;
    // Enabled on active objects, but for started ones without per-frame hooks; null = removed.
    std::vector<Component*> m_live;
    std::size_t m_unstarted = 0;  // live components whose Start has not run
    std::vector<ObjectId> m_destroyQueue;
    std::size_t m_removedLive = 0;
};

}  // namespace platform
