// A named node of a scene: tag, layer, active flag, a Transform and the components it owns.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Scene;

namespace detail {
template <class T>
[[gnu::noinline]] T* LearnCast(Component* component) {
    auto& offsets = CastTable<T>::offsets;
    const std::uint32_t type = component->TypeIndex();
    if (type >= offsets.size()) offsets.resize(type + 1, kUnlearnt);
    T* typed = dynamic_cast<T*>(component);
    offsets[type] =
        typed ? reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(component) : kNotA;
    return typed;
}
}  // namespace detail

// The component as a T, or null: a table look-up once its type has been met (ComponentTypes.h).
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        using Key = std::remove_cv_t<T>;
        const auto& offsets = detail::CastTable<Key>::offsets;
        const std::uint32_t type = component->TypeIndex();
        const std::ptrdiff_t offset = type < offsets.size() ? offsets[type] : detail::kUnlearnt;
        if (offset == detail::kUnlearnt) return detail::LearnCast<Key>(component);
        if (offset == detail::kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}
template <class T>
const T* ComponentAs(const Component* component) {
    return ComponentAs<const T>(const_cast<Component*>(component));
}

// What a new object starts with; name only what differs.
struct GameObjectDef {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;  // 0..31
    bool active = true;
    Transform* parent = nullptr;  // null: a root of the scene
};

// Owned by its Scene (see Scene.h); owns its components. Create through Scene::CreateObject or
// Instantiate; go through Destroy.
class GameObject : public Object {
public:
    ~GameObject() override;
    GameObject* AsGameObject() override { return this; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    // Layers are 0..31; anything else is refused with an error log.
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Runs the activation or deactivation hooks of every object whose ActiveInHierarchy changes.
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene& GetScene() const { return *m_scene; }

    // Keep this object (and its subtree) when the running scene is replaced. Only roots are
    // kept: on a child it takes effect once the object is a root.
    void SetDontDestroyOnLoad(bool keep) { m_dontDestroyOnLoad = keep; }
    bool DontDestroyOnLoad() const { return m_dontDestroyOnLoad; }
    // Destroy was asked for; the object still answers until the end of the frame.
    bool DestroyRequested() const { return m_destroyRequested; }

    // Constructs T in place; Awake and OnEnable run at once when the object is active in a
    // running scene.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>) {
            component->m_cloner = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // Adds an already built component (a copy, or one made by a loader from its type name).
    Component& AddComponent(std::unique_ptr<Component> component) {
        Component& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (auto* typed = ComponentAs<T>(component.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }
    // On this object or the nearest ancestor; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* at = &m_transform; at; at = at->Parent()) {
            const GameObject& object = at->GetGameObject();
            if (!includeInactive && !object.ActiveInHierarchy()) continue;
            if (T* found = object.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // On this object and its descendants, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // The same into a caller's list (cleared first), so a per-frame search reuses its memory.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        CollectInChildren(found, includeInactive);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class Scene;
    friend class Transform;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);
    friend void DestroyImmediate(GameObject&);
    GameObject(Scene& scene, const GameObjectDef& def);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : m_components)
            if (auto* typed = ComponentAs<T>(component.get())) found.push_back(typed);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        CollectComponents(found);
        for (const Transform* child : m_transform.Children())
            child->GetGameObject().CollectInChildren(found, includeInactive);
    }

    Scene* m_scene;
    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_dontDestroyOnLoad = false;
    bool m_destroyRequested = false;
    std::size_t m_slot = 0;  // index in the scene's object list
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Deferred: the object and its subtree go at the end of the frame, after LateUpdate and before
// drawing; until then they answer and Refs to them are not null. Safe to ask twice.
void Destroy(GameObject& object);
// At once: hooks run and the object is gone when the call returns. Never from a hook of the object
// itself or its subtree (the code running would be deleted under it); prefer Destroy.
void DestroyImmediate(GameObject& object);

}  // namespace platform
