#include "platform/resources/AssetReaders.h"

#include "platform/resources/AudioClip.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Material.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/SceneFile.h"
#include "platform/resources/TextAsset.h"
#include "platform/resources/Texture.h"

namespace platform {

std::shared_ptr<Asset> ReadAsset(std::string path, ResourceKind kind,
                                 const std::filesystem::path& file, std::string bytes,
                                 std::string& error) {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    switch (kind) {
        case ResourceKind::Template:
            return Prefab::Read(std::move(path), bytes, registry, error);
        case ResourceKind::Scene:
            return SceneFile::Read(std::move(path), bytes, registry, error);
        case ResourceKind::Texture:
            return Texture::Open(std::move(path), std::move(bytes), error);
        case ResourceKind::Sound:
            return AudioClip::Read(std::move(path), file, bytes, error);
        case ResourceKind::Material:
            return Material::Read(std::move(path), bytes, error);
        case ResourceKind::Text:
            return std::make_shared<TextAsset>(std::move(path), std::move(bytes));
    }
    return nullptr;
}

}  // namespace platform
