// The asset catalog loader: reads "AssetsTotal.txt", which maps every asset packed in a bundle of
// the package's platform folder to its bundle, keeps the configuration bundle "textdata/csv.u3d"
// open for its tables, and loads packed assets: the bundle's dependencies (from the folder's
// manifest) first, then the bundle, then the asset, calling back with the bundle's load record.
// Its tasks run on MonoManager. Main thread only.
#pragma once

#include "engine/catalog/AssetImportData.h"
#include "engine/catalog/AssetStatus.h"
#include "engine/catalog/BundleFolders.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/run/Coroutine.h"
#include "util/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One load record per bundle file, never removed.
class AssetLoadData {
public:
    std::string m_strAssetPath;                            // the bundle path, the record's key
    std::shared_ptr<platform::AssetBundle> m_assetBundle;  // while the bundle is kept open
    std::shared_ptr<platform::Asset> m_assetObject;        // taken out by the last asset request
    AssetStatus m_loadedStatus = AssetStatus::NotReady;

    // Clears the asset and the path and sets NotReady; the bundle reference stays.
    void Dispose();
};

using CsvLoadOverCall = std::function<void()>;
// The record lives as long as the manager; the reference may be kept.
using AssetLoadOverCall = std::function<void(AssetLoadData& record)>;

class AssetLoadManager : public Util::Singleton<AssetLoadManager> {
public:
    static constexpr const char* BundleExtensionName = ".u3d";

    // The platform's roots under the resource root (no prefix: "").
    void InitAssetBundlePath(const std::string& serverPrefix = "");
    // Start-up, once: reads the catalog at stream root + fileName, then opens "textdata/csv";
    // callback runs when that bundle is loaded. A later call returns at once and never calls it.
    void LoadAssetData(CsvLoadOverCall callback, const std::string& fileName);

    bool HasDicAssetData(const std::string& path) const;
    // Loads the packed asset of a resource path; the callback (may be empty) gets the record,
    // whose m_assetObject is the asset (null when the bundle has none). Not called when the path
    // is not in the catalog or the bundle cannot be read (an error line says why).
    void LoadAssetObject(const std::string& path, AssetLoadOverCall callback);
    // Loads a bundle and keeps it open, taking no asset out.
    void LoadAssetbundle(const std::string& path, AssetLoadOverCall callback);

    // The text of a table in the configuration bundle; "" with an error line when missing.
    std::string GetCsvData(const std::string& name);
    std::string GetFileData(const std::string& name) { return GetCsvData(name); }

    // path + ".u3d" unless it holds ".u3d" already, lower-cased.
    static std::string GetAssetPath(const std::string& path);
    // The folder's manifest, read once; null with an error line when it cannot be read.
    std::shared_ptr<platform::AssetBundleManifest> AssetBundleManifest();

    // Calls the callbacks parked on records that have become CanUse. MonoManager runs it every
    // frame.
    void Run();
    static void RunIfCreated();

    CsvLoadOverCall m_csvLoadOverCall;
    std::map<std::string, std::vector<AssetLoadOverCall>> m_dicCacheLoadingCallBackFunc;
    std::vector<std::string> m_lstCallBackDeleteKey;
    std::map<std::string, AssetBaseData> m_dicAssetBaseData;
    AssetImportData m_assetImportData;
    bool m_bDataInit = false;
    std::string m_assetBundlePath;
    std::string m_localAssetBundlePath;
    std::string m_localAssetFromFilePath;
    const std::string m_basePath = "Assets/AssetBundle/";
    std::map<std::string, std::shared_ptr<AssetLoadData>> m_dicLoadAssetData;
    std::shared_ptr<platform::AssetBundleManifest> m_assetBundleManifest;
    // Bundles are read from the file root instead of fetched from the stream root: the variant of
    // Windows desktop players.
    bool m_useFileReads = false;
    std::string m_manifestName;

    ~AssetLoadManager() override;

private:
    friend class Util::Singleton<AssetLoadManager>;
    AssetLoadManager();

    void OnCatalogText(const std::string& text);
    void StartManifestTask(const std::string& bundlePath, const std::string& assetName,
                           AssetLoadOverCall callback, bool release);
    platform::Task ManifestTask(std::string bundlePath, std::string assetName,
                                AssetLoadOverCall callback, bool release);
    platform::Task BundleTask(std::shared_ptr<AssetLoadData> record, std::string assetName,
                              AssetLoadOverCall callback, bool release);
    // Obtains the bundle at a path under the platform folder; null after an error line.
    platform::Task LoadBundle(std::string name, std::shared_ptr<platform::AssetBundle>& bundle);
    std::shared_ptr<AssetLoadData>& Record(const std::string& path);
};

}  // namespace Engine
