// Copies of object trees (templates): deep copies with their references pointed into the copy.
#pragma once

#include "platform/scene/GameObject.h"

#include <type_traits>

namespace platform {

class Scene;
class Transform;

// Copies original and its subtree under parent (local values kept), or as a root of the running
// scene when parent is null. Refs inside the copy that pointed into the original tree point to
// the matching copy; others are kept. Hooks run once the whole copy is built.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// The same, as a root of a given scene.
GameObject& Instantiate(const GameObject& original, Scene& scene);

// Copies the component's object (with its subtree) and answers the copy of the component, or
// null when that component could not be copied.
Component* InstantiateComponent(const Component& original, Transform* parent);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original,
                                                        Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent));
}

}  // namespace platform
