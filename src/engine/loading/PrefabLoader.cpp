#include "engine/loading/PrefabLoader.h"

#include "engine/catalog/AssetCatalog.h"
#include "engine/loading/LoadRequests.h"
#include "engine/loading/ResourcesLoad.h"
#include "platform/Log.h"

namespace Engine {

void PrefabLoader::LoadPrefab(const std::string& path, LoadOverCall callback, std::any data) {
    if (AssetCatalog::Current().HasDicAssetData(path))
        Engine::LoadPrefab::Start(path, std::move(callback), std::move(data));
}

void PrefabLoader::LoadTexture(const std::string& path, LoadOverCall callback, std::any data) {
    std::shared_ptr<platform::Asset> object = ResourcesLoad::Load(path);
    if (!object) platform::Log::Write(platform::LogLevel::Error, "未找到此ID" + path);
    if (callback) callback(std::move(object), data);
}

void PrefabLoader::LoadTextureAsync(const std::string& path, LoadOverCall callback, std::any data) {
    // Built-in resources load synchronously here, so the awaited result is ready at once.
    std::shared_ptr<platform::Asset> object = ResourcesLoad::Load(path);
    if (callback) callback(std::move(object), data);
}

}  // namespace Engine
