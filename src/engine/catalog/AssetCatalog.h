// What the catalog-first loaders ask of the asset catalog: is a path packed in a bundle, and load
// it from there. By default the asset catalog loader (AssetLoadManager) answers; until its catalog
// file is read, nothing is packed.
#pragma once

#include "platform/resources/Asset.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class AssetCatalog {
public:
    // Receives the bundle's asset later, on the main thread; null when the bundle held no such
    // asset. Not called at all when the bundle cannot be read.
    using AssetDone = std::function<void(std::shared_ptr<platform::Asset>)>;

    virtual ~AssetCatalog() = default;

    // True when the catalog holds the path (an asset packed in a bundle).
    virtual bool HasDicAssetData(const std::string& path) const = 0;
    virtual void LoadAssetObject(const std::string& path, AssetDone done) = 0;
    // Where the bundles are found: the platform's bundle folder behind an optional server prefix.
    virtual void InitAssetBundlePath(const std::string& serverPrefix) = 0;
    // Reads the catalog file (once); done runs when its configuration bundle is loaded.
    virtual void LoadAssetData(std::function<void()> done, const std::string& fileName) = 0;

    // The catalog in use: the asset catalog loader unless another is installed.
    static AssetCatalog& Current();
    // Makes catalog the current one; null restores the asset catalog loader. The caller keeps it
    // alive while it is installed.
    static void Install(AssetCatalog* catalog);
};

}  // namespace Engine
