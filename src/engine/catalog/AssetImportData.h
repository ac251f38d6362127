// The asset catalog "AssetsTotal.txt": which bundle holds each packed asset.
#pragma once

#include "platform/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One catalog entry.
struct AssetBaseData {
    std::string m_strAssetName;    // "Assets/AssetBundle/" + resource path, case-sensitive
    std::string m_strAssetPath;    // bundle file under the platform folder, with extension
    std::string m_strCode;         // version code, not used by the loader
    std::string m_assetExtension;  // with the dot; key + extension = the member name
};

// The whole catalog.
struct AssetImportData {
    bool m_bEncrypt = false;  // bundle files are scrambled
    bool m_bCompress = false;
    std::optional<std::vector<AssetBaseData>> m_assetBaseData;  // dropped after indexing
    std::string m_assetsVersion;
};

// Reads the catalog's JSON text. A member that is missing or null keeps its default; fails for
// text that is not such an object.
platform::Result<AssetImportData> ParseAssetImportData(std::string_view text);

}  // namespace Engine
