/*
 * Chooses the reader for a resource kind and hands back what it reads as a shared Asset. Prefabs
 * and scenes also get the global component registry, so their component types must be registered
 * before they are read.
 */
#include "platform/resources/AssetReaders.h"

#include "platform/resources/AudioClip.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Material.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/SceneFile.h"
#include "platform/resources/TextAsset.h"
#include "platform/resources/Texture.h"

namespace platform {
namespace {

// Brings the readers' differently typed results to one type: an error is passed on as it is, and a
// value is moved out and converted to a pointer to the base.
template <class T>
Result<std::shared_ptr<Asset>> AsAsset(Result<std::shared_ptr<T>> read) {
    if (!read.Ok()) return Fail(read.Error());
    return std::move(read).Value();
}

}  // namespace

Result<std::shared_ptr<Asset>> ReadAsset(std::string path, ResourceKind kind,
                                         const std::filesystem::path& file, std::string bytes) {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    switch (kind) {
        case ResourceKind::Template:
            return AsAsset(Prefab::Read(std::move(path), bytes, registry));
        case ResourceKind::Scene:
            return AsAsset(SceneFile::Read(std::move(path), bytes, registry));
        case ResourceKind::Texture:
            return AsAsset(Texture::Open(std::move(path), std::move(bytes)));
        case ResourceKind::Sound:
            return AsAsset(AudioClip::Read(std::move(path), file, bytes));
        case ResourceKind::Material:
            return AsAsset(Material::Read(std::move(path), bytes));
        case ResourceKind::Text:
            return std::make_shared<TextAsset>(std::move(path), std::move(bytes));
    }
    // Reached only by a kind that has no case above.
    return Fail("no loader reads this kind of file");
}

}  // namespace platform
