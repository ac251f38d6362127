// The typed asset manager: a catalog of typed assets (scene, template, text data, texture, sound),
// one bundle per asset, shipped in the package or downloaded from a content server. A request
// names an asset by type and name; the manager opens its bundle the cheapest way the record
// allows (a file opened at once, a file read into memory, or a download through the bundle
// cache), takes the main asset of templates, textures and sounds, and calls back with the record.
// Its tasks run on MonoManager. Main thread only.
#pragma once

#include "engine/catalog/AssetData.h"
#include "engine/catalog/BundleFolders.h"
#include "platform/run/Coroutine.h"
#include "util/Singleton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// The record lives as long as the manager; the reference may be kept.
using AssetCompleteCallBack = std::function<void(AssetData& record)>;
using CsvLoadOverCallBack = std::function<void()>;

class AssetManager : public Util::Singleton<AssetManager> {
public:
    static constexpr const char* BundleExtensionName = ".u3d";

    static std::string GetAssetDataKey(AssetType type, const std::string& name) {
        return TypePrefix(type) + name;
    }
    static std::string getTypePath(AssetType type) { return TypePrefix(type); }

    // The platform's roots ("AssetbundlesWindows" on the desktop) behind a server prefix.
    void InitAssetBundlePath(const std::string& serverPrefix = "");
    const std::string& LocalAssetBundlePath() const { return m_localAssetBundlePath; }
    std::string LocalAssetFromFilePath(const std::string& path) const {
        return m_localAssetFromFilePath + path + BundleExtensionName;
    }
    // Where a record's bundle is: the server path for server-side records, else the stream root;
    // then type prefix + name + ".u3d" (the root alone for an empty name).
    std::string GetAssetPath(const AssetData& record) const;

    // Start-up, once: reads the catalog at stream root + fileName, then loads "TextData/CSV";
    // callback runs when it is loaded. A later call returns at once and never calls it.
    void LoadAssetData(CsvLoadOverCallBack callback, const std::string& fileName);

    void GetAssetData(AssetType type, const std::string& name, AssetCompleteCallBack callback);
    // Loads one asset. Unknown key: an error line, no callback. A record that is CanUse is
    // answered inside the call; one that is loading has the callback parked until Run.
    void GetAssetData(const std::string& key, AssetCompleteCallBack callback);
    bool HasDicAssetData(const std::string& name, AssetType type) const;
    bool HasDicAssetData(const std::string& key) const { return m_dicAssetData.contains(key); }
    // Whether the record is CanUse; true (after a warning) for an unknown one.
    bool CheckAssetDataCanUse(AssetType type, const std::string& name);
    // The record whatever its state; null (after a warning) for an unknown one.
    AssetData* GetAssetDataCanUse(AssetType type, const std::string& name);
    // Sets the record NotReady, closes its bundle and forgets it in the bundle cache.
    void ReleaseAssetMemory(AssetType type, const std::string& name, bool allObjects);
    float GetDownloadProgress(const AssetData& record) const;

    // The text of a table of the bundle "TextData/CSV"; "" with an error line when missing.
    std::string GetCsvData(const std::string& name);
    // The whole text of file root + "Config/" + fileName; "" with an error line when missing.
    std::string GetConfigData(const std::string& fileName) const;
    // Asks the text loader for stream root + "../../../Config.txt".
    void LoadConfigData(std::function<void(const std::string&)> callback);

    // Calls the callbacks parked on records that have become CanUse. MonoManager runs it every
    // frame.
    void Run();
    static void RunIfCreated();

    std::map<std::string, std::vector<AssetCompleteCallBack>> m_dicCacheLoadingCallBackFunc;
    std::vector<std::string> m_lstCallBackDeleteKey;
    AssetDataCatalog m_dicAssetData;
    bool m_bDataInit = false;
    CsvLoadOverCallBack m_csvLoadOverCall;
    std::string m_assetBundlePath;
    std::string m_localAssetBundlePath;
    std::string m_localAssetFromFilePath;

    ~AssetManager() override;

private:
    friend class Util::Singleton<AssetManager>;
    AssetManager();

    void OnCatalogText(const std::string& text);
    std::string BundleFile(const AssetData& record) const;
    void Finish(AssetData& record, std::shared_ptr<platform::AssetBundle> bundle,
                const AssetCompleteCallBack& callback);
    void Park(const AssetData& record, AssetCompleteCallBack callback);
    void FileTask(const std::shared_ptr<AssetData>& record, const AssetCompleteCallBack& callback);
    platform::Task MemoryTask(std::shared_ptr<AssetData> record, AssetCompleteCallBack callback);
    platform::Task DownloadTask(std::shared_ptr<AssetData> record, AssetCompleteCallBack callback);
};

}  // namespace Engine
