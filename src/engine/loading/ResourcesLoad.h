// The game's loader of built-in resources by path. It never throws, never caches (the platform's
// cache is the only one) and answers null for a missing or unloadable path; callers test for null.
#pragma once

#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <typeindex>

class ResourcesLoad {
public:
    // The object at the path, of any type.
    static std::shared_ptr<platform::Asset> Load(const std::string& path);
    // The object at the path of a run-time type: one of the asset types of
    // platform/resources/Resources.h, or platform::GameObject for a template. Null for another.
    static std::shared_ptr<platform::Asset> Load(const std::string& path,
                                                 std::type_index systemTypeInstance);
    // The object at the path as a T. Load<platform::GameObject> gives a template's root, which
    // keeps its template alive while held; copy it with Instantiate. Load<platform::Sprite> gives
    // a sprite of a .png texture.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            std::shared_ptr<platform::Prefab> prefab = Load<platform::Prefab>(path);
            if (!prefab) return nullptr;
            return std::shared_ptr<platform::GameObject>(prefab, &prefab->Root());
        } else if constexpr (std::is_same_v<T, platform::Sprite>) {
            std::shared_ptr<platform::Texture> texture = Load<platform::Texture>(path);
            if (!texture) return nullptr;
            return std::make_shared<platform::Sprite>(
                platform::Sprite{path, texture->Width(), texture->Height()});
        } else {
            return std::dynamic_pointer_cast<T>(Load(path, std::type_index(typeid(T))));
        }
    }
};
