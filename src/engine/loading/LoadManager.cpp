#include "engine/loading/LoadManager.h"

#include "engine/catalog/AssetCatalog.h"
#include "engine/loading/LoadRequests.h"
#include "engine/loading/ResourcesLoad.h"

void LoadManager::LoadPrefab(const std::string& path, LoadOverCall callback, std::any data) {
    if (Engine::AssetCatalog::Current().HasDicAssetData(path)) {
        ::LoadPrefab::Start(path, std::move(callback), std::move(data));
        return;
    }
    std::shared_ptr<platform::Asset> object = ResourcesLoad::Load(path);
    if (callback) callback(std::move(object), data);
}
