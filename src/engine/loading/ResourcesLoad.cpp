/*
 * Turns path lookups into calls on the platform's resource store, with each exception caught and
 * answered as null. The typed overload first maps the C++ type to a resource kind, so the store is
 * asked for that kind only.
 */
#include "engine/loading/ResourcesLoad.h"

#include <optional>

namespace {

std::optional<platform::ResourceKind> KindOfType(std::type_index type) {
    using platform::ResourceKind;
    // Both types share one kind because a game object is reached through its template's root.
    if (type == typeid(platform::Prefab) || type == typeid(platform::GameObject))
        return ResourceKind::Template;
    if (type == typeid(platform::SceneFile)) return ResourceKind::Scene;
    if (type == typeid(platform::Texture)) return ResourceKind::Texture;
    if (type == typeid(platform::AudioClip)) return ResourceKind::Sound;
    if (type == typeid(platform::Material)) return ResourceKind::Material;
    if (type == typeid(platform::TextAsset)) return ResourceKind::Text;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<platform::Asset> ResourcesLoad::Load(const std::string& path) {
    try {
        return platform::Resources::Load(path);
    } catch (...) {
        return nullptr;
    }
}

std::shared_ptr<platform::Asset> ResourcesLoad::Load(const std::string& path,
                                                     std::type_index systemTypeInstance) {
    try {
        std::optional<platform::ResourceKind> kind = KindOfType(systemTypeInstance);
        // A type without a kind gives null before the store is asked.
        return kind ? platform::Resources::Load(path, *kind) : nullptr;
    } catch (...) {
        return nullptr;
    }
}
