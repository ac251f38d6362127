// The typed asset catalog: one record per asset (scene, template, text data, texture, sound),
// each in a bundle of its own, with its version code and where the bundle comes from.
#pragma once

#include "engine/catalog/AssetStatus.h"
#include "platform/bundles/AssetBundle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AssetType {
    Default = 0,
    Scene = 1,
    Prefab = 2,
    TextData = 3,
    Texture = 4,
    Audio = 5,
    MeshObj = 6,
    Material = 7,
    Shader = 8,
    SceneForUpdate = 9,
    Role = 10,
};

// The type's folder: "Scene/", "Prefab/", "TextData/", "Texture/", "Audio/"; empty for the rest.
std::string TypePrefix(AssetType type);
// Only templates, textures and sounds take their bundle's main asset.
bool TakesMainAsset(AssetType type);

class AssetData {
public:
    std::string m_strCode;
    AssetType m_assetType = AssetType::Default;
    std::string m_strAssetPath;  // under the type's folder, without extension
    bool m_bUpdateFromHTTP = false;
    bool m_bCompress = false;
    bool m_bEncrypt = false;
    std::shared_ptr<platform::AssetBundle> m_assetBundleLoad;
    std::shared_ptr<platform::Asset> m_mainAsset;
    AssetStatus m_loadedStatus = AssetStatus::NotReady;

    // The catalog key: type prefix + m_strAssetPath.
    std::string GetSaveKey() const { return TypePrefix(m_assetType) + m_strAssetPath; }
    bool IsSameVersion(const AssetData& other) const { return m_strCode == other.m_strCode; }
};

using AssetDataCatalog = std::map<std::string, std::shared_ptr<AssetData>>;

// Reads the catalog text: an object whose members "scene", "prefab", "textdata", "texture" and
// "audio" (in that order) are strings holding JSON lists of records. Fails for text that is not
// such an object; a record whose key is taken already is left out and named in repeated.
platform::Result<AssetDataCatalog> ParseAssetDataCatalog(std::string_view text,
                                                         std::vector<std::string>& repeated);

}  // namespace Engine
