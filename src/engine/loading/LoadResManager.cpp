#include "engine/loading/LoadResManager.h"

#include "engine/catalog/AssetCatalog.h"

void LoadResManager::LoadRes() {
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Current();
    catalog.InitAssetBundlePath("");
    // The manager is a process-wide singleton, so the handler may outlive this call.
    catalog.LoadAssetData([] { LoadResManager::Instance().LoadCsvOver(); }, "AssetsTotal.txt");
    m_bLoadRes = true;
}
