/*
 * Searches the object tree by name, depth first. FindInScene stops at the first match, while
 * FindDescendants gathers every match below a given object.
 */
#include "screens/SceneSearch.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"

namespace {

platform::GameObject* FindBelow(const platform::Transform& at, std::string_view name) {
    for (const platform::Transform* child : at.Children()) {
        platform::GameObject& object = child->GetGameObject();
        if (object.Name() == name) return &object;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct match in the second.
        if (platform::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

void CollectBelow(const platform::Transform& at, std::string_view name,
                  std::vector<platform::GameObject*>& found) {
    for (const platform::Transform* child : at.Children()) {
        if (child->GetGameObject().Name() == name) found.push_back(&child->GetGameObject());
        // The search goes on below a match too, so nested objects of the same name are all
        // collected.
        CollectBelow(*child, name, found);
    }
}

}  // namespace

platform::GameObject* FindInScene(std::string_view name) {
    platform::Scene* scene = platform::SceneLoading::Active();
    // Without an active scene the result is null, the same as for an unknown name.
    if (!scene) return nullptr;
    for (const platform::Transform* root : scene->Roots()) {
        platform::GameObject& object = root->GetGameObject();
        if (object.Name() == name) return &object;
        if (platform::GameObject* found = FindBelow(*root, name)) return found;
    }
    return nullptr;
}

std::vector<platform::GameObject*> FindDescendants(platform::GameObject& root,
                                                   std::string_view name) {
    std::vector<platform::GameObject*> found;
    CollectBelow(root.GetTransform(), name, found);
    return found;
}
