// Loads resources by path from the resource root (ResourceRoot()) and caches what it loaded: one
// asset per file, shared by every caller. Main thread only.
//
// A resource path is the file's path under the root without its extension, case-sensitive; the
// extension picks the loader (ResourceKind.h). A refused file (bad JSON, unknown component, bad
// PNG, ...) logs one error naming the file and the place, and loads as null from then on, like a
// missing one.
#pragma once

#include "platform/resources/Asset.h"
#include "platform/resources/AudioClip.h"
#include "platform/resources/Material.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/ResourceKind.h"
#include "platform/resources/SceneFile.h"
#include "platform/resources/TextAsset.h"
#include "platform/resources/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The kind of file each asset type is loaded from.
template <class T>
struct AssetKind;
template <>
struct AssetKind<Prefab> : std::integral_constant<ResourceKind, ResourceKind::Template> {};
template <>
struct AssetKind<SceneFile> : std::integral_constant<ResourceKind, ResourceKind::Scene> {};
template <>
struct AssetKind<Texture> : std::integral_constant<ResourceKind, ResourceKind::Texture> {};
template <>
struct AssetKind<AudioClip> : std::integral_constant<ResourceKind, ResourceKind::Sound> {};
template <>
struct AssetKind<Material> : std::integral_constant<ResourceKind, ResourceKind::Material> {};
template <>
struct AssetKind<TextAsset> : std::integral_constant<ResourceKind, ResourceKind::Text> {};

class Resources {
public:
    // What the cache keeps per path.
    struct Entry {
        std::shared_ptr<Asset> asset;  // null when missing or refused
        std::string error;             // why it was refused; empty when missing
    };

    // Any kind: the first file found in the order of ResourceKind.h.
    static std::shared_ptr<Asset> Load(std::string_view path);
    static std::shared_ptr<Asset> Load(std::string_view path, ResourceKind kind);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, AssetKind<T>::value));
    }

    // Like Load, with the reason of a refusal.
    static Entry TryLoad(std::string_view path, std::optional<ResourceKind> kind = std::nullopt);

    // Forgets every cached asset (assets still held elsewhere stay valid).
    static void Clear();
    // Forgets the cached assets that nobody else holds.
    static void UnloadUnusedAssets();
};

}  // namespace platform
