/*
 * Asks the catalog first and loads directly only on a miss; ::LoadPrefab needs its qualifier here,
 * because the bare name means this method.
 */
#include "engine/LoadManager.h"

#include "engine/AssetCatalog.h"
#include "engine/LoadRequests.h"
#include "engine/ResourcesLoad.h"

void LoadManager::LoadPrefab(const std::string& path, LoadOverCall callback, std::any data) {
    if (Engine::AssetCatalog::Current().HasDicAssetData(path)) {
        ::LoadPrefab::Start(path, std::move(callback), std::move(data));
        return;
    }
    std::shared_ptr<platform::Asset> object = ResourcesLoad::Load(path);
    if (callback) callback(std::move(object), data);
}
