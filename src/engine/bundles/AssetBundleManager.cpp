/*
 * Fetches bundles in coroutines and answers lookups from static tables. Each download marks its
 * key in a table before its first wait, so a second request for that key starts no fetch: the hash
 * scheme returns after one frame, when the bundle may still be on its way, while the version
 * scheme waits for the first request to end. Unload calls can change the tables during a wait, so
 * the tasks look entries up again or hold their own share. A null bundle from a lookup means
 * unknown, unfinished or failed.
 */
#include "engine/bundles/AssetBundleManager.h"

#include "engine/bundles/AssetDownFileRecord.h"
#include "engine/toolbox/SystemManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/storage/ReplaceFile.h"

#include <vector>

namespace Engine {
namespace {

using platform::Log;
using platform::NextFrame;
using platform::WaitForSeconds;
using platform::WebRequest;

// Avoids operator[], which would insert an empty entry and make DownloadAssetBundle take the key
// as already requested.
std::shared_ptr<AssetBundleManager::AssetBundleRef> FindRef(const std::string& url,
                                                            const std::string& code) {
    auto found = AssetBundleManager::m_dicAssetBundleRefs.find(url + code);
    return found == AssetBundleManager::m_dicAssetBundleRefs.end() ? nullptr : found->second;
}

void Store(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    const platform::Result<void> stored =
        platform::ReplaceFile(file, {{reinterpret_cast<const char*>(bytes.data()), bytes.size()}});
    if (!stored.Ok()) Log::Error("cannot store bundle {}: {}", file.string(), stored.Error());
}

}  // namespace

std::string AssetBundleManager::WEB_SERVER_URL;
std::map<std::string, std::shared_ptr<platform::AssetBundle>> AssetBundleManager::m_dicAssetBundle;
std::map<std::string, bool> AssetBundleManager::m_dicAssetBundleDownloaded;
std::map<std::string, std::shared_ptr<AssetBundleManager::AssetBundleRef>>
    AssetBundleManager::m_dicAssetBundleRefs;

platform::Task AssetBundleManager::DownloadAssetBundle(std::string url, std::string code,
                                                       bool encrypted) {
    const std::string key = url + code;
    if (m_dicAssetBundleRefs.contains(key)) {
        co_await NextFrame{};
        co_return;
    }
    // The task keeps its own share of the reference: Unload may erase the table entry during a
    // wait, and the later steps then still write to a living object, though no lookup finds it.
    auto ref = std::make_shared<AssetBundleRef>(url, code);
    // Entered at once in both cases, so that a second request during a local read fetches
    // nothing either.
    m_dicAssetBundleRefs[key] = ref;
    std::optional<std::filesystem::path> savePath;
    if (auto saved = AssetDownFileRecord::GetCacheDataSavePath(url); saved.Ok())
        savePath = std::move(saved).Value();
    else
        Log::Error("bundle not stored on the device: {}", saved.Error());
    std::optional<std::filesystem::path> storeAs;

    // HasCache also changes state: a copy listed under another code is deleted here, and the new
    // version is then downloaded. Without a save path the bundle is still fetched, just not
    // stored.
    if (savePath && AssetDownFileRecord::Instance().HasCache(url, code)) {
        ref->www = WebRequest::Get("file://" + savePath->string());
        while (!ref->www->isDone())
            co_await WaitForSeconds{0.5f};
        if (ref->www->failed()) Log::Error("error: {}", ref->www->error());
        co_await NextFrame{};
    } else {
        const bool http = url.starts_with("http");
        // A fresh query string keeps intermediate caches from answering.
        ref->www = WebRequest::Get(
            http ? url + "?random=" + fmt::format("{}", platform::Random::value()) : url);
        while (!ref->www->isDone())
            co_await NextFrame{};
        if (ref->www->failed()) Log::Error("error: {}", ref->www->error());
        // Only HTTP downloads are stored; a bundle fetched from another kind of URL, such as a
        // file URL, is not copied.
        storeAs = http ? savePath : std::nullopt;
    }
    // The reference stays in the table with a null bundle, so the same URL and code fetch nothing
    // more until that entry is removed.
    if (ref->www->failed()) co_return;
    // The opener gets a copy, because the bytes as received are needed again below: the stored
    // file must hold what a later local read can pass through this same opening step.
    std::vector<std::uint8_t> bytes = ref->www->bytes();
    auto open = SystemManager::OpenBundleAsync(std::move(bytes), encrypted);
    co_await open;
    ref->assetBundle = open->assetBundle();
    // Only a download that opens is kept: a broken one stored would be served again and again.
    if (storeAs && ref->assetBundle) {
        Store(*storeAs, ref->www->bytes());
        AssetDownFileRecord::Instance().SaveCacheData(url, code);
    }
}

// The version number would key the engine's download cache; this platform has none, so every
// download goes to the server.
platform::Task AssetBundleManager::DownloadAssetBundle(std::string bundleName, int) {
    const std::string url = WEB_SERVER_URL + "/AssetBundle/" + bundleName;
    const std::string& key = bundleName;
    auto running = m_dicAssetBundleDownloaded.find(key);
    // A false flag means another task is fetching this bundle. The loop looks the key up anew on
    // each pass, because UnloadAll may clear the map during the wait and leave the old iterator
    // invalid.
    if (running != m_dicAssetBundleDownloaded.end() && !running->second) {
        // Until it ends, or UnloadAll forgets it.
        while ((running = m_dicAssetBundleDownloaded.find(key)) !=
                   m_dicAssetBundleDownloaded.end() &&
               !running->second)
            co_await WaitForSeconds{0.05f};
        co_return;
    }
    Log::Error("url: {} keyName:{}", url, key);
    m_dicAssetBundleDownloaded.try_emplace(key, false);
    if (m_dicAssetBundle.contains(key)) co_return;
    auto www = WebRequest::Get(url);
    co_await www;
    std::shared_ptr<platform::AssetBundle> bundle;
    if (www->failed()) {
        Log::Error("下载错误 url:{} error:{}", url, www->error());
    } else {
        auto open = platform::AssetBundleCreateRequest::LoadFromMemoryAsync(www->bytes());
        co_await open;
        bundle = open->assetBundle();
    }
    // A failure is entered as a null bundle with a true flag: waiting tasks end, and later
    // requests return early without trying again until the tables are emptied.
    m_dicAssetBundle[key] = bundle;
    m_dicAssetBundleDownloaded[key] = true;
}

std::shared_ptr<platform::AssetBundle> AssetBundleManager::GetAssetBundle(
    const std::string& bundleName) {
    auto found = m_dicAssetBundle.find(bundleName);
    return found == m_dicAssetBundle.end() ? nullptr : found->second;
}

std::shared_ptr<platform::AssetBundle> AssetBundleManager::GetAssetBundle(const std::string& url,
                                                                          const std::string& code) {
    auto ref = FindRef(url, code);
    return ref ? ref->assetBundle : nullptr;
}

float AssetBundleManager::GetDownloadProgress(const std::string& url, const std::string& code) {
    auto ref = FindRef(url, code);
    return ref && ref->www ? ref->www->progress() : 0.0f;
}

void AssetBundleManager::StopDownload(const std::string& url, const std::string& code) {
    auto ref = FindRef(url, code);
    if (ref && ref->www) ref->www->Dispose();
}

void AssetBundleManager::Unload(const std::string& url, const std::string& code, bool allObjects) {
    auto ref = FindRef(url, code);
    if (!ref) return;
    if (ref->assetBundle) ref->assetBundle->Unload(allObjects);
    // Cleared in the reference too, since a task still holding it would otherwise reach the closed
    // bundle.
    ref->assetBundle.reset();
    m_dicAssetBundleRefs.erase(url + code);
}

void AssetBundleManager::UnloadAll(bool allObjects) {
    for (auto& [name, bundle] : m_dicAssetBundle) {
        // A failed download leaves a null entry.
        if (bundle) bundle->Unload(allObjects);
    }
    m_dicAssetBundle.clear();
    m_dicAssetBundleDownloaded.clear();
}

void AssetBundleManager::UnloadAllMirroring(const std::string& code) {
    // Erasing while walking the map could invalidate the iterator in use; the copied shares also
    // keep each reference alive after its entry is gone, so its bundle can still be closed.
    std::vector<std::shared_ptr<AssetBundleRef>> snapshot;
    for (const auto& [key, ref] : m_dicAssetBundleRefs)
        snapshot.push_back(ref);
    for (const auto& ref : snapshot) {
        m_dicAssetBundleRefs.erase(ref->url + code);
        if (ref->assetBundle) ref->assetBundle->Unload(true);
    }
}

void AssetBundleManager::Reset() {
    m_dicAssetBundle.clear();
    m_dicAssetBundleDownloaded.clear();
    m_dicAssetBundleRefs.clear();
}

}  // namespace Engine
