/*
 * Forwards catalog requests to the AssetLoadManager instance unless another catalog has been
 * installed. The adapter keeps no state and asks for the instance on each call; Current hands out
 * whatever g_current points to, which is never null because Install turns null back into
 * g_bundles.
 */
#include "engine/catalog/AssetCatalog.h"

#include "engine/catalog/AssetLoadManager.h"

namespace Engine {
namespace {

// The asset catalog loader, empty until its catalog file is read.
class BundleCatalog final : public AssetCatalog {
public:
    bool HasDicAssetData(const std::string& path) const override {
        return AssetLoadManager::Instance().HasDicAssetData(path);
    }
    void LoadAssetObject(const std::string& path, AssetDone done) override {
        // Callers get the asset alone; the loader's record is not passed on.
        AssetLoadManager::Instance().LoadAssetObject(
            path, [done = std::move(done)](AssetLoadData& record) { done(record.m_assetObject); });
    }
    void InitAssetBundlePath(const std::string& serverPrefix) override {
        AssetLoadManager::Instance().InitAssetBundlePath(serverPrefix);
    }
    void LoadAssetData(std::function<void()> done, const std::string& fileName) override {
        AssetLoadManager::Instance().LoadAssetData(std::move(done), fileName);
    }
};

BundleCatalog g_bundles;
AssetCatalog* g_current = &g_bundles;

}  // namespace

AssetCatalog& AssetCatalog::Current() {
    return *g_current;
}

void AssetCatalog::Install(AssetCatalog* catalog) {
    g_current = catalog ? catalog : &g_bundles;
}

}  // namespace Engine
