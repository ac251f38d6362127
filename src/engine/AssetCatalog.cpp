#include "engine/AssetCatalog.h"

namespace Engine {
namespace {

// No bundles: every path is built in, and no catalog is ever ready.
class EmptyCatalog final : public AssetCatalog {
public:
    bool HasDicAssetData(const std::string&) const override { return false; }
    void LoadAssetObject(const std::string&, AssetDone) override {}
    void InitAssetBundlePath(const std::string&) override {}
    void LoadAssetData(std::function<void()>, const std::string&) override {}
};

EmptyCatalog g_empty;
AssetCatalog* g_current = &g_empty;

}  // namespace

AssetCatalog& AssetCatalog::Current() {
    return *g_current;
}

void AssetCatalog::Install(AssetCatalog* catalog) {
    g_current = catalog ? catalog : &g_empty;
}

}  // namespace Engine
