/*
 * Maps resource paths to bundles and loads them in coroutines that share one load record per
 * bundle. LoadAssetObject and LoadAssetbundle both lead to ManifestTask, which loads the
 * dependencies, and from there to BundleTask, which opens the requested bundle. The record's
 * m_loadedStatus keeps two tasks from opening the same bundle: the first sets Downloading, later
 * ones wait or park their callback, and Run answers the parked ones. InitAssetBundlePath has to
 * come before LoadAssetData, which builds its path from the roots, and the catalog must be in
 * before a packed asset can be found.
 */
#include "engine/catalog/AssetLoadManager.h"

#include "engine/loading/MonoManager.h"
#include "engine/loading/TXTFileLoader.h"
#include "engine/toolbox/SystemManager.h"
#include "platform/Log.h"
#include "platform/resources/TextAsset.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

using platform::Log;

// Must equal GetAssetPath("textdata/csv"), the key under which OnCatalogText has the bundle
// recorded; GetCsvData looks it up by this text.
constexpr const char* kCsvBundle = "textdata/csv.u3d";
constexpr std::uintmax_t kMaxBundleFileBytes = 1ull << 30;

// Set by the constructor and cleared by the destructor, so RunIfCreated does nothing while no
// manager exists.
AssetLoadManager* g_live = nullptr;

std::string Lower(std::string text) {
    // The character goes in as unsigned char because std::tolower is undefined for negative
    // values, which bytes of non-ASCII text can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void AssetLoadData::Dispose() {
    m_assetObject.reset();
    m_loadedStatus = AssetStatus::NotReady;
    m_strAssetPath.clear();
}

AssetLoadManager::AssetLoadManager() {
    g_live = this;
}

AssetLoadManager::~AssetLoadManager() {
    // The test keeps an older instance from clearing the pointer of a newer one.
    if (g_live == this) g_live = nullptr;
}

void AssetLoadManager::RunIfCreated() {
    if (g_live) g_live->Run();
}

void AssetLoadManager::InitAssetBundlePath(const std::string& serverPrefix) {
    PlayerPlatform platform = CurrentPlayerPlatform();
    BundleFolders roots = CatalogFolders(platform, serverPrefix, StreamingAssetsPath());
    m_assetBundlePath = roots.assetBundlePath;
    m_localAssetBundlePath = roots.localAssetBundlePath;
    m_localAssetFromFilePath = roots.localAssetFromFilePath;
    m_manifestName = FolderName(platform, "AssetbundlesWindow");
#ifdef _WIN32
    m_useFileReads = true;
#endif
}

void AssetLoadManager::LoadAssetData(CsvLoadOverCall callback, const std::string& fileName) {
    // m_bDataInit is set only once a catalog has been accepted, so after a refused one a further
    // call reads again.
    if (m_bDataInit) return;
    m_csvLoadOverCall = std::move(callback);
    TXTFileLoader::Instance().LoadTXTFileByName(
        [this](const std::string& text) { OnCatalogText(text); }, m_localAssetBundlePath + fileName,
        "utf-8");
}

void AssetLoadManager::OnCatalogText(const std::string& text) {
    // Two reads may have been started before either text arrived; the first accepted catalog wins
    // and the later text is dropped.
    if (m_bDataInit) return;
    platform::Result<AssetImportData> catalog = ParseAssetImportData(text);
    if (!catalog.Ok()) {
        Log::Error("asset catalog refused ({}); no asset is packed", catalog.Error());
        return;
    }
    m_assetImportData = std::move(catalog).Value();
    // value_or returns a copy of the list, which lives until the loop ends. try_emplace keeps the
    // first entry when a name is repeated.
    for (AssetBaseData& entry :
         m_assetImportData.m_assetBaseData.value_or(std::vector<AssetBaseData>{}))
        m_dicAssetBaseData.try_emplace(entry.m_strAssetName, entry);
    // The entries now live in the map. The rest of m_assetImportData stays, since LoadBundle reads
    // m_bEncrypt from it for each bundle.
    m_assetImportData.m_assetBaseData.reset();
    m_bDataInit = true;
    LoadAssetbundle("textdata/csv", [this](AssetLoadData&) {
        if (m_csvLoadOverCall) m_csvLoadOverCall();
    });
}

bool AssetLoadManager::HasDicAssetData(const std::string& path) const {
    return m_dicAssetBaseData.contains(m_basePath + path);
}

void AssetLoadManager::LoadAssetObject(const std::string& path, AssetLoadOverCall callback) {
    // The lookup is case-sensitive: "UI/Main" is sought as "Assets/AssetBundle/UI/Main".
    const std::string key = m_basePath + path;
    auto entry = m_dicAssetBaseData.find(key);
    if (entry == m_dicAssetBaseData.end()) {
        Log::Error("AssetTotal里未找到此资源:{}", key);
        return;
    }
    // The bundle path is lower-cased like the keys made by GetAssetPath, so both entry points
    // share a record. The asset name keeps its case: with extension ".prefab" the example above
    // becomes "Assets/AssetBundle/UI/Main.prefab". The final true closes the bundle once the asset
    // is out.
    StartManifestTask(Lower(entry->second.m_strAssetPath), key + entry->second.m_assetExtension,
                      std::move(callback), true);
}

void AssetLoadManager::LoadAssetbundle(const std::string& path, AssetLoadOverCall callback) {
    // An empty asset name makes BundleTask take nothing out, and false makes it keep the bundle on
    // the record, as GetCsvData needs.
    StartManifestTask(GetAssetPath(path), "", std::move(callback), false);
}

void AssetLoadManager::StartManifestTask(const std::string& bundlePath,
                                         const std::string& assetName, AssetLoadOverCall callback,
                                         bool release) {
    // With no MonoManager the request is dropped and its callback does not run.
    if (MonoManager* host = MonoManager::Instance())
        host->StartCoroutine(ManifestTask(bundlePath, assetName, std::move(callback), release));
}

std::shared_ptr<AssetLoadData>& AssetLoadManager::Record(const std::string& path) {
    // operator[] inserts an empty pointer for a new path, which is then filled with a NotReady
    // record. References into a std::map stay valid when other paths are added.
    std::shared_ptr<AssetLoadData>& record = m_dicLoadAssetData[path];
    if (!record) record = std::make_shared<AssetLoadData>();
    return record;
}

// The strings and the callback are taken by value because the coroutine can outlive the caller's
// arguments.
platform::Task AssetLoadManager::ManifestTask(std::string bundlePath, std::string assetName,
                                              AssetLoadOverCall callback, bool release) {
    std::shared_ptr<AssetLoadData> record = Record(bundlePath);
    if (record->m_loadedStatus == AssetStatus::CanUse) {
        if (callback) callback(*record);
        co_return;
    }
    record->m_strAssetPath = bundlePath;

    // Without a manifest the bundle is loaded as if it had no dependencies.
    std::shared_ptr<platform::AssetBundleManifest> manifest = AssetBundleManifest();
    std::vector<std::string> dependencies =
        manifest ? manifest->GetAllDependencies(bundlePath) : std::vector<std::string>{};
    for (const std::string& name : dependencies) {
        std::shared_ptr<AssetLoadData> dependency = Record(name);
        if (dependency->m_loadedStatus == AssetStatus::CanUse) continue;
        dependency->m_strAssetPath = name;
        if (dependency->m_loadedStatus == AssetStatus::NotReady) {
            // Set before the first suspension, so that another task needing this bundle takes the
            // waiting branch below instead of opening it again.
            dependency->m_loadedStatus = AssetStatus::Downloading;
            std::shared_ptr<platform::AssetBundle> bundle;
            co_await LoadBundle(name, bundle);
            if (!bundle) continue;  // logged; the record stays Downloading
            // The reference is kept on the record, so a dependency stays open after the bundle
            // that needed it has been released.
            dependency->m_assetBundle = bundle;
            dependency->m_loadedStatus = AssetStatus::CanUse;
        } else {
            // Records are never removed, so the plain pointer stays valid.
            const AssetLoadData* loading = dependency.get();
            platform::WaitUntil ready{
                [loading] { return loading->m_loadedStatus == AssetStatus::CanUse; }};
            co_await ready;
        }
    }
    if (MonoManager* host = MonoManager::Instance())
        host->StartCoroutine(BundleTask(record, assetName, std::move(callback), release));
}

platform::Task AssetLoadManager::BundleTask(std::shared_ptr<AssetLoadData> record,
                                            std::string assetName, AssetLoadOverCall callback,
                                            bool release) {
    if (record->m_loadedStatus == AssetStatus::CanUse) {
        // It became ready while this request waited on dependencies: answer it now.
        if (callback) callback(*record);
        co_return;
    }
    // Another task is already opening this bundle. The callback is parked under the bundle path,
    // and Run calls it after the record turns CanUse; a request without a callback has nothing to
    // wait for.
    if (record->m_loadedStatus == AssetStatus::Downloading) {
        if (callback) {
            auto& parked = m_dicCacheLoadingCallBackFunc[record->m_strAssetPath];
            if (parked.empty()) parked.push_back([](AssetLoadData&) {});
            parked.push_back(std::move(callback));
        }
        co_return;
    }
    record->m_loadedStatus = AssetStatus::Downloading;
    std::shared_ptr<platform::AssetBundle> bundle;
    co_await LoadBundle(record->m_strAssetPath, bundle);
    if (!bundle) co_return;
    // The asset has to be taken out before the bundle is closed below. A released record keeps
    // m_assetObject but gets no m_assetBundle.
    if (!assetName.empty()) record->m_assetObject = bundle->LoadAsset(assetName);
    if (release) {
        bundle->Unload(false);
    } else {
        record->m_assetBundle = bundle;
    }
    // Set last, because waiting tasks and Run take CanUse to mean that the record is filled in.
    // This task's own callback runs right here, not through Run.
    record->m_loadedStatus = AssetStatus::CanUse;
    if (callback) callback(*record);
}

// The result goes through a reference to a local of the awaiting coroutine, whose frame stays
// alive while it is suspended. On failure that pointer is left null, which callers must test.
platform::Task AssetLoadManager::LoadBundle(std::string name,
                                            std::shared_ptr<platform::AssetBundle>& bundle) {
    std::vector<std::uint8_t> bytes;
    if (m_useFileReads) {
        const std::string path = m_localAssetFromFilePath + name;
        platform::FileRead read = platform::ReadWholeFile(path, kMaxBundleFileBytes);
        if (read.status != platform::FileRead::Status::Read) {
            Log::Error("资源不存在, assetPath = {}", path);
            co_return;
        }
        bytes.assign(read.text.begin(), read.text.end());
    } else {
        const std::string url = m_localAssetBundlePath + name;
        // A URL without a scheme is only logged; the request is still made and its outcome
        // decides.
        if (url.find("://") == std::string::npos)
            Log::Error("WWW加载路径错误，strAssetPath = : {}", url);
        auto www = platform::WebRequest::Get(url);
        co_await www;
        if (www->failed()) {
            Log::Error("error: {}", www->error());
            co_return;
        }
        bytes = www->bytes();
    }
    // The flag is catalog-wide, so it holds for every bundle opened here, dependencies included.
    auto open = SystemManager::OpenBundleAsync(std::move(bytes), m_assetImportData.m_bEncrypt);
    co_await open;
    bundle = open->assetBundle();
}

std::string AssetLoadManager::GetCsvData(const std::string& name) {
    auto record = m_dicLoadAssetData.find(kCsvBundle);
    if (record == m_dicLoadAssetData.end()) {
        Log::Error("加载CSV数据error!!! : {}", kCsvBundle);
        return "";
    }
    const auto& bundle = record->second->m_assetBundle;
    // The record exists from the moment loading starts, but its bundle is null until loading ends;
    // an early call therefore ends in the "not found" error below.
    auto text =
        bundle && bundle->Contains(name) ? bundle->LoadAsset<platform::TextAsset>(name) : nullptr;
    if (!text) {
        Log::Error("未找到CSV数据: {}", name);
        return "";
    }
    return text->Text();
}

std::string AssetLoadManager::GetAssetPath(const std::string& path) {
    // "TextData/CSV" becomes "textdata/csv.u3d"; a path that already holds ".u3d" is only
    // lower-cased.
    std::string withExtension =
        path.find(BundleExtensionName) == std::string::npos ? path + BundleExtensionName : path;
    return Lower(std::move(withExtension));
}

std::shared_ptr<platform::AssetBundleManifest> AssetLoadManager::AssetBundleManifest() {
    // Only success is remembered: after a failure the next call opens the file again.
    if (m_assetBundleManifest) return m_assetBundleManifest;
    auto bundle = platform::AssetBundle::LoadFromFile(m_localAssetFromFilePath + m_manifestName);
    if (bundle.Ok()) {
        auto manifest = platform::AssetBundleManifest::Load(*bundle.Value());
        if (manifest.Ok()) m_assetBundleManifest = std::move(manifest).Value();
    }
    if (!m_assetBundleManifest) {
        Log::Error("加载出错！AssetbundlesWindow 文件丢失{}Assetbundle", m_localAssetFromFilePath);
        return nullptr;
    }
    // Reached only with a manifest, hence with an opened bundle, so Value() is valid here. The
    // manifest has been taken out by now and the bundle can be closed.
    bundle.Value()->Unload(false);
    return m_assetBundleManifest;
}

void AssetLoadManager::Run() {
    for (auto& [path, callbacks] : m_dicCacheLoadingCallBackFunc) {
        auto record = m_dicLoadAssetData.find(path);
        if (record == m_dicLoadAssetData.end() ||
            record->second->m_loadedStatus != AssetStatus::CanUse)
            continue;
        // Keys are collected and erased after the loop, since erasing the current element would
        // invalidate the iterator of the range-for.
        m_lstCallBackDeleteKey.push_back(path);
        for (AssetLoadOverCall& call : callbacks)
            call(*record->second);
    }
    for (const std::string& path : m_lstCallBackDeleteKey)
        m_dicCacheLoadingCallBackFunc.erase(path);
    m_lstCallBackDeleteKey.clear();
}

}  // namespace Engine
