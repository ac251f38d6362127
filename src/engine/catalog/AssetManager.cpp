/*
 * Finds typed assets by key in a catalog and opens the bundle of each by one of three routes.
 * GetAssetData answers a loaded record at once and otherwise picks FileTask, MemoryTask or
 * DownloadTask, which all end in Finish; there the record gets its bundle and main asset, turns
 * CanUse and is handed to the callback. Requests that find a memory or download load under way are
 * parked, and Run answers them later. InitAssetBundlePath must come before LoadAssetData, and both
 * before any request, because the paths and the records come from them.
 */
#include "engine/catalog/AssetManager.h"

#include "engine/bundles/AssetBundleManager.h"
#include "engine/loading/MonoManager.h"
#include "engine/loading/TXTFileLoader.h"
#include "engine/toolbox/SystemManager.h"
#include "platform/Log.h"
#include "platform/resources/TextAsset.h"
#include "platform/storage/ReadWholeFile.h"

namespace Engine {
namespace {

using platform::Log;

constexpr std::uintmax_t kMaxFileBytes = 1ull << 30;
// The same key loads the table bundle in OnCatalogText and finds it again in GetCsvData.
const std::string kCsvKey = "TextData/CSV";

// Lets RunIfCreated reach the manager only while one exists.
AssetManager* g_live = nullptr;

void Start(platform::Task task) {
    // With no MonoManager the task is dropped, and its callback does not run.
    if (MonoManager* host = MonoManager::Instance()) host->StartCoroutine(std::move(task));
}

}  // namespace

AssetManager::AssetManager() {
    g_live = this;
}

AssetManager::~AssetManager() {
    if (g_live == this) g_live = nullptr;
}

void AssetManager::RunIfCreated() {
    if (g_live) g_live->Run();
}

void AssetManager::InitAssetBundlePath(const std::string& serverPrefix) {
    PlayerPlatform platform = CurrentPlayerPlatform();
    // FoldersFor is called twice. This first call, without a server prefix, is used only for its
    // stream root; the second call takes that root, stripped of its scheme, as its last argument
    // along with the real prefix.
    std::string streamRoot =
        FoldersFor(platform, "", StreamingAssetsPath(), "AssetbundlesWindows", "")
            .localAssetBundlePath;
    BundleFolders roots = FoldersFor(platform, serverPrefix, StreamingAssetsPath(),
                                     "AssetbundlesWindows", WithoutScheme(streamRoot));
    m_assetBundlePath = roots.assetBundlePath;
    m_localAssetBundlePath = roots.localAssetBundlePath;
    m_localAssetFromFilePath = roots.localAssetFromFilePath;
}

std::string AssetManager::GetAssetPath(const AssetData& record) const {
    // The result also serves, together with m_strCode, as the identity of the bundle in
    // AssetBundleManager. Download, lookup, progress and unload must all build it here, or they
    // would refer to different bundles.
    const std::string& root = record.m_bUpdateFromHTTP ? m_assetBundlePath : m_localAssetBundlePath;
    if (record.m_strAssetPath.empty()) return root;
    // With prefix "TextData/" and path "CSV" this gives root + "TextData/CSV.u3d".
    return root + TypePrefix(record.m_assetType) + record.m_strAssetPath + BundleExtensionName;
}

std::string AssetManager::BundleFile(const AssetData& record) const {
    // The file root is used whatever m_bUpdateFromHTTP says; FileTask and MemoryTask are the users
    // of this path.
    return LocalAssetFromFilePath(TypePrefix(record.m_assetType) + record.m_strAssetPath);
}

void AssetManager::LoadAssetData(CsvLoadOverCallBack callback, const std::string& fileName) {
    if (m_bDataInit) return;
    m_csvLoadOverCall = std::move(callback);
    TXTFileLoader::Instance().LoadTXTFileByName(
        [this](const std::string& text) { OnCatalogText(text); }, m_localAssetBundlePath + fileName,
        "utf-8");
}

void AssetManager::OnCatalogText(const std::string& text) {
    // Reads started before the first text arrived all end here, and only the first text counts,
    // even when it was refused.
    if (m_bDataInit) return;
    std::vector<std::string> repeated;
    // Starts as a valid empty catalog, so empty text leaves it that way and a Result is there to
    // test in either case.
    platform::Result<AssetDataCatalog> catalog = AssetDataCatalog{};
    if (text.empty()) {
        Log::Error("load json data error! : {}", text);
    } else {
        catalog = ParseAssetDataCatalog(text, repeated);
        if (!catalog.Ok())
            Log::Error("typed asset catalog refused ({}); it stays empty", catalog.Error());
    }
    for (const std::string& key : repeated)
        Log::Error("typed asset catalog lists \"{}\" twice; the first record is kept", key);
    m_dicAssetData = catalog.Ok() ? std::move(catalog).Value() : AssetDataCatalog{};
    // Set after a refused or empty text as well, so LoadAssetData does not read again. With an
    // empty catalog the request below logs an unknown key and m_csvLoadOverCall does not run.
    m_bDataInit = true;
    GetAssetData(kCsvKey, [this](AssetData&) {
        if (m_csvLoadOverCall) m_csvLoadOverCall();
    });
}

void AssetManager::GetAssetData(AssetType type, const std::string& name,
                                AssetCompleteCallBack callback) {
    GetAssetData(GetAssetDataKey(type, name), std::move(callback));
}

void AssetManager::GetAssetData(const std::string& key, AssetCompleteCallBack callback) {
    auto found = m_dicAssetData.find(key);
    if (found == m_dicAssetData.end()) {
        Log::Error("AssetTotal里未找到此资源:{}", key);
        return;
    }
    // The tasks get their own shared reference, which keeps the record alive while they are
    // suspended.
    std::shared_ptr<AssetData> record = found->second;
    if (record->m_loadedStatus == AssetStatus::CanUse) {
        if (callback) callback(*record);
        return;
    }
    // A record with none of these flags, off mobile, is opened straight from its file before
    // GetAssetData returns. One flag or a mobile platform is enough to take a coroutine route
    // instead.
    if (record->m_bCompress || record->m_bEncrypt || record->m_bUpdateFromHTTP ||
        SystemManager::CheckIsMobilePlatform()) {
        // m_bUpdateFromHTTP alone forces the download. A record that is only compressed is
        // downloaded when CalculateString gives 0 for the stream root, and is read into memory
        // otherwise.
        if (SystemManager::CalculateString(m_localAssetBundlePath) == 0 ||
            record->m_bUpdateFromHTTP) {
            Start(DownloadTask(record, std::move(callback)));
        } else {
            Start(MemoryTask(record, std::move(callback)));
        }
        return;
    }
    FileTask(record, callback);
}

void AssetManager::Finish(AssetData& record, std::shared_ptr<platform::AssetBundle> bundle,
                          const AssetCompleteCallBack& callback) {
    // A null bundle is accepted: the record then turns CanUse with neither bundle nor main asset,
    // so callbacks must check before using them.
    record.m_assetBundleLoad = std::move(bundle);
    // For types that TakesMainAsset refuses, m_mainAsset is null and the caller works with
    // m_assetBundleLoad, which stays open until ReleaseAssetMemory.
    record.m_mainAsset = record.m_assetBundleLoad && TakesMainAsset(record.m_assetType)
                             ? record.m_assetBundleLoad->LoadMainAsset()
                             : nullptr;
    // Set after both pointers and before the callback, so that whoever sees CanUse finds the
    // record complete, and a callback that asks for the same asset is answered at once.
    record.m_loadedStatus = AssetStatus::CanUse;
    if (callback) callback(record);
}

void AssetManager::Park(const AssetData& record, AssetCompleteCallBack callback) {
    if (!callback) return;
    // The key must be the record's key in m_dicAssetData, because Run finds the record by it.
    auto& parked = m_dicCacheLoadingCallBackFunc[record.GetSaveKey()];
    if (parked.empty()) parked.push_back([](AssetData&) {});
    parked.push_back(std::move(callback));
}

void AssetManager::FileTask(const std::shared_ptr<AssetData>& record,
                            const AssetCompleteCallBack& callback) {
    if (record->m_loadedStatus != AssetStatus::NotReady) return;
    auto bundle = platform::AssetBundle::LoadFromFile(BundleFile(*record));
    // The status has not been touched yet, so after a failure the record is still NotReady and a
    // later request tries the file again.
    if (!bundle.Ok()) {
        Log::Error("cannot open bundle of \"{}\": {}", record->GetSaveKey(), bundle.Error());
        return;
    }
    Finish(*record, std::move(bundle).Value(), callback);
}

platform::Task AssetManager::MemoryTask(std::shared_ptr<AssetData> record,
                                        AssetCompleteCallBack callback) {
    // A request that meets a running load leaves its callback with Park; the next line then ends
    // this task, so the file is read once.
    if (record->m_loadedStatus == AssetStatus::Downloading) Park(*record, std::move(callback));
    if (record->m_loadedStatus != AssetStatus::NotReady) co_return;
    // Set before the coroutine suspends, so that requests arriving during the wait are parked and
    // do not start a second read.
    record->m_loadedStatus = AssetStatus::Downloading;
    const std::string file = BundleFile(*record);
    platform::FileRead read = platform::ReadWholeFile(file, kMaxFileBytes);
    if (read.status != platform::FileRead::Status::Read) {
        Log::Error("资源不存在, assetPath = {}", file);
        co_return;
    }
    // The text buffer is copied into a byte vector, the form in which the opener takes a bundle.
    auto open = SystemManager::OpenBundleAsync({read.text.begin(), read.text.end()});
    co_await open;
    Finish(*record, open->assetBundle(), callback);
}

platform::Task AssetManager::DownloadTask(std::shared_ptr<AssetData> record,
                                          AssetCompleteCallBack callback) {
    // Worked out once, so the download and the lookup after it use the same location.
    const std::string location = GetAssetPath(*record);
    if (record->m_loadedStatus == AssetStatus::Downloading) Park(*record, std::move(callback));
    if (record->m_loadedStatus != AssetStatus::NotReady) co_return;
    record->m_loadedStatus = AssetStatus::Downloading;
    // Only logged: the download is still attempted with this location.
    if (location.find("://") == std::string::npos)
        Log::Error("WWW加载路径错误，strAssetPath = : {}", location);
    co_await AssetBundleManager::DownloadAssetBundle(location, record->m_strCode,
                                                     record->m_bEncrypt);
    // A failed download leaves no bundle: the record is still answered, without one, so the
    // caller learns that it ended.
    Finish(*record, AssetBundleManager::GetAssetBundle(location, record->m_strCode), callback);
}

bool AssetManager::HasDicAssetData(const std::string& name, AssetType type) const {
    return HasDicAssetData(GetAssetDataKey(type, name));
}

bool AssetManager::CheckAssetDataCanUse(AssetType type, const std::string& name) {
    const std::string key = GetAssetDataKey(type, name);
    auto found = m_dicAssetData.find(key);
    if (found == m_dicAssetData.end()) {
        Log::Warning("no find key:{}", key);
        // A caller that polls until this is true is not held up by a key the catalog does not
        // have.
        return true;
    }
    return found->second->m_loadedStatus == AssetStatus::CanUse;
}

AssetData* AssetManager::GetAssetDataCanUse(AssetType type, const std::string& name) {
    const std::string key = GetAssetDataKey(type, name);
    auto found = m_dicAssetData.find(key);
    if (found == m_dicAssetData.end()) {
        Log::Warning("no get assetdata:{}", key);
        return nullptr;
    }
    return found->second.get();
}

void AssetManager::ReleaseAssetMemory(AssetType type, const std::string& name, bool allObjects) {
    auto found = m_dicAssetData.find(GetAssetDataKey(type, name));
    if (found == m_dicAssetData.end()) return;
    AssetData& record = *found->second;
    // The record itself stays in the catalog, so the next GetAssetData loads the asset afresh, and
    // pointers to the record remain valid.
    record.m_loadedStatus = AssetStatus::NotReady;
    // A bundle the manager opened itself is closed here; the bundle cache closes its own.
    if (record.m_assetBundleLoad) record.m_assetBundleLoad->Unload(allObjects);
    // Dropped only after Unload, which needs the pointer. Callers that kept the record must expect
    // null here and in m_mainAsset.
    record.m_assetBundleLoad.reset();
    record.m_mainAsset.reset();
    // Uses the same location and code as DownloadTask, which is how the cache recognises the
    // bundle.
    AssetBundleManager::Unload(GetAssetPath(record), record.m_strCode, allObjects);
}

float AssetManager::GetDownloadProgress(const AssetData& record) const {
    return AssetBundleManager::GetDownloadProgress(GetAssetPath(record), record.m_strCode);
}

std::string AssetManager::GetCsvData(const std::string& name) {
    auto found = m_dicAssetData.find(kCsvKey);
    if (found == m_dicAssetData.end()) {
        Log::Error("加载CSV数据error!!! : {}", kCsvKey);
        return "";
    }
    const auto& bundle = found->second->m_assetBundleLoad;
    // Until the bundle has loaded, the pointer is null and the call ends in the error below, as it
    // does for an unknown table.
    auto text =
        bundle && bundle->Contains(name) ? bundle->LoadAsset<platform::TextAsset>(name) : nullptr;
    if (!text) {
        Log::Error("未找到CSV数据: {}", name);
        return "";
    }
    return text->Text();
}

std::string AssetManager::GetConfigData(const std::string& fileName) const {
    // The file root, as for every other direct read: the stream root is a URL.
    const std::string file = m_localAssetFromFilePath + "Config/" + fileName;
    platform::FileRead read = platform::ReadWholeFile(file, kMaxFileBytes);
    if (read.status != platform::FileRead::Status::Read) {
        Log::Error("cannot read configuration {}", file);
        return "";
    }
    return read.text;
}

void AssetManager::LoadConfigData(std::function<void(const std::string&)> callback) {
    // The path climbs three folders from the stream root: for "x/a/b/c/" the text is sought at
    // "x/Config.txt".
    TXTFileLoader::Instance().LoadTXTFileByName(
        std::move(callback), m_localAssetBundlePath + "../../../Config.txt", "utf-8");
}

void AssetManager::Run() {
    for (auto& [key, callbacks] : m_dicCacheLoadingCallBackFunc) {
        auto record = m_dicAssetData.find(key);
        // Callbacks whose record is still loading, or was released before Run reached it, stay
        // parked for a later frame.
        if (record == m_dicAssetData.end() || record->second->m_loadedStatus != AssetStatus::CanUse)
            continue;
        m_lstCallBackDeleteKey.push_back(key);
        for (AssetCompleteCallBack& call : callbacks)
            call(*record->second);
    }
    // Erased only after the loop, because removing the current element inside it would invalidate
    // the iterator.
    for (const std::string& key : m_lstCallBackDeleteKey)
        m_dicCacheLoadingCallBackFunc.erase(key);
    m_lstCallBackDeleteKey.clear();
}

}  // namespace Engine
