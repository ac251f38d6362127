/*
 * Small helpers over the platform's scene calls, for delaying an action, finding a child and
 * destroying objects.
 */
#include "engine/toolbox/SceneUtilities.h"

#include "platform/resources/Resources.h"

namespace Engine::SystemManager {

// Both parameters are taken by value, because the coroutine keeps them across the wait, after the
// caller has returned.
platform::Task DelayToAction(std::function<void()> action, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    if (action) action();
}

platform::GameObject* GetChildrenByName(platform::GameObject& parent, std::string_view name) {
    // Grandchildren are not searched; among children of equal name the first in order wins.
    for (platform::Transform* child : parent.GetTransform().Children()) {
        if (child->GetGameObject().Name() == name) return &child->GetGameObject();
    }
    return nullptr;
}

void DestroySceneObject(platform::GameObject& object, bool unloadUnused) {
    platform::Destroy(object);
    if (unloadUnused) platform::Resources::UnloadUnusedAssets();
}

void DestroyImmediate(platform::GameObject& object, bool unloadUnused) {
    platform::DestroyImmediate(object);
    if (unloadUnused) platform::Resources::UnloadUnusedAssets();
}

}  // namespace Engine::SystemManager
