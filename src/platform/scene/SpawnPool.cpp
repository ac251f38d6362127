/*
 * Hands out copies of prefabs and takes them back by deactivating them for a later Spawn. Spawn
 * goes through Root, which forgets the old copies when it has to make a new root object. Copies
 * are held by Ref, so one destroyed elsewhere reads as null and is dropped at the next Spawn.
 */
#include "platform/scene/SpawnPool.h"

#include "platform/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"

#include <map>
#include <memory>

namespace platform {

SpawnPool& SpawnPool::Named(std::string_view name) {
    static std::map<std::string, std::unique_ptr<SpawnPool>, std::less<>> pools;
    auto found = pools.find(name);
    if (found == pools.end())
        found = pools.emplace(std::string(name), new SpawnPool(std::string(name))).first;
    return *found->second;
}

GameObject* SpawnPool::Root() {
    // A root already marked for destruction counts as missing, since copies placed under it would
    // go with it.
    if (GameObject* root = m_root.Get(); root && !root->DestroyRequested()) return root;
    Scene* scene = SceneLoading::Active();
    if (!scene) return nullptr;
    m_copies.clear();
    GameObject& root = scene->CreateObject({.name = m_name});
    m_root = &root;
    return &root;
}

GameObject* SpawnPool::Spawn(const GameObject& prefab) {
    GameObject* root = Root();
    if (!root) return nullptr;
    std::erase_if(m_copies, [](const Copy& copy) { return !copy.object; });
    for (Copy& copy : m_copies) {
        // Prefabs are matched by address, not by name.
        if (!copy.free || copy.prefab != &prefab) continue;
        copy.free = false;
        copy.object->SetActive(true);
        return copy.object.Get();
    }
    GameObject& made = Instantiate(prefab, &root->GetTransform());
    m_copies.push_back({&made, &prefab, false});
    return &made;
}

void SpawnPool::Despawn(GameObject& object) {
    for (Copy& copy : m_copies) {
        if (copy.object.Get() != &object) continue;
        copy.free = true;
        object.SetActive(false);
        return;
    }
    Log::Warning("\"{}\" is not a copy of the pool \"{}\"", object.Name(), m_name);
}

std::size_t SpawnPool::FreeCount() const {
    std::size_t count = 0;
    // A free copy destroyed since the last Spawn is still listed, so its Ref is tested as well.
    for (const Copy& copy : m_copies)
        count += copy.free && copy.object ? 1 : 0;
    return count;
}

}  // namespace platform
