// The bundle cache: downloads bundles (or reads them from a local URL), keeps every opened bundle
// in a process-wide table and answers later lookups from it. Two independent schemes:
// - hash scheme, keyed by URL + version code: HTTP downloads are also stored in the persistent-data
//   folder and listed in the download index (AssetDownFileRecord), so the next request with the
//   same code reads the stored copy; bundles may be scrambled;
// - version scheme, keyed by bundle name, fetched from WEB_SERVER_URL + "/AssetBundle/".
// Main thread only; the downloads are stepwise tasks for a task host.
#pragma once

#include "platform/bundles/AssetBundle.h"
#include "platform/run/Coroutine.h"
#include "platform/web/WebRequest.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class AssetBundleManager {
public:
    // One hash-scheme fetch, from its start (network) or the end of its local read (stored copy)
    // until Unload or UnloadAllMirroring removes it.
    struct AssetBundleRef {
        AssetBundleRef(std::string url, std::string code)
            : hashCode(std::move(code)), url(std::move(url)) {}
        std::shared_ptr<platform::WebRequest> www;
        std::shared_ptr<platform::AssetBundle> assetBundle;  // null until ready
        std::string hashCode;
        std::string url;  // without the version code
    };

    // Hash scheme. A key already in the table fetches nothing (the earlier request fills it).
    static platform::Task DownloadAssetBundle(std::string url, std::string code, bool encrypted);
    // Version scheme.
    static platform::Task DownloadAssetBundle(std::string bundleName, int version);

    static std::shared_ptr<platform::AssetBundle> GetAssetBundle(const std::string& bundleName);
    static std::shared_ptr<platform::AssetBundle> GetAssetBundle(const std::string& url,
                                                                 const std::string& code);
    static float GetDownloadProgress(const std::string& url, const std::string& code);
    // Aborts and disposes the reference's fetch; the reference stays.
    static void StopDownload(const std::string& url, const std::string& code);
    static void Unload(const std::string& url, const std::string& code, bool allObjects);
    // Version scheme only: closes its bundles and empties its tables.
    static void UnloadAll(bool allObjects);
    // Drops the key url + code of every reference and closes its bundle with its objects.
    static void UnloadAllMirroring(const std::string& code);

    // Empties every table without closing anything (tests).
    static void Reset();

    static std::string WEB_SERVER_URL;
    static std::map<std::string, std::shared_ptr<platform::AssetBundle>> m_dicAssetBundle;
    static std::map<std::string, bool> m_dicAssetBundleDownloaded;
    static std::map<std::string, std::shared_ptr<AssetBundleRef>> m_dicAssetBundleRefs;
};

}  // namespace Engine
