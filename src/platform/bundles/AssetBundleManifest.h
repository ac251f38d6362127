// The manifest of a platform's bundle folder: for every bundle path, the bundles it depends on.
// It is the asset "AssetBundleManifest" of the folder's manifest bundle (docs/bundle-format.md).
#pragma once

#include "platform/bundles/AssetBundle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Name of the manifest asset inside a manifest bundle, and its member.
inline constexpr std::string_view kManifestAssetName = "AssetBundleManifest";
inline constexpr std::string_view kManifestAssetMember = "AssetBundleManifest.json";

class AssetBundleManifest {
public:
    using DirectDependencies = std::map<std::string, std::vector<std::string>, std::less<>>;

    explicit AssetBundleManifest(DirectDependencies direct) : m_direct(std::move(direct)) {}

    // Reads the manifest asset of a manifest bundle; fails when it is missing or not a JSON object
    // of bundle path -> list of bundle paths.
    static Result<std::shared_ptr<AssetBundleManifest>> Load(const AssetBundle& bundle);

    // Every bundle the bundle needs, directly or through others: the deepest first, each once,
    // never the bundle itself (a cycle ends where it closes). Empty for an unknown bundle.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    DirectDependencies m_direct;
};

}  // namespace platform
