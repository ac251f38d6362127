/*
 * Finds, reads and caches assets by path, with TryLoad doing the work for every Load. Successes
 * and refusals both go into the cache, so a file is read and its error logged once until its entry
 * is dropped. The cache holds a shared_ptr to each asset, which UnloadUnusedAssets relies on to
 * tell whether others still use it.
 */
#include "platform/resources/Resources.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/AssetReaders.h"
#include "platform/storage/ReadWholeFile.h"

#include <map>

namespace platform {
namespace {

// Never freed: cached templates own scene objects, which must not die after the object table
// and the scheduler at exit.
std::map<std::string, Resources::Entry, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, Resources::Entry, std::less<>>();
    return *cache;
}

// Far above any shipped file; a bigger one is a mistake, not a resource.
constexpr std::uintmax_t kMaxResourceBytes = 256ull << 20;

}  // namespace

Resources::Entry Resources::TryLoad(std::string_view path, std::optional<ResourceKind> kind) {
    std::optional<std::filesystem::path> file = kind ? FindResourceFile(ResourceRoot(), path, *kind)
                                                     : FindResourceFile(ResourceRoot(), path);
    // A missing file is not cached, so one that appears later is found by the next call.
    if (!file) return {};
    // The key is the found file, extension included, so loads with and without a kind share one
    // entry when they reach the same file.
    std::string key = file->string();
    auto cached = Cache().find(key);
    if (cached != Cache().end()) return cached->second;
    Entry result;
    FileRead read = ReadWholeFile(*file, kMaxResourceBytes);
    if (read.status == FileRead::Status::Read) {
        // KindOfExtension has a value here, since FindResourceFile only returns files with an
        // extension from its tables.
        Result<std::shared_ptr<Asset>> asset =
            ReadAsset(std::string(path), *KindOfExtension(file->extension().string()), *file,
                      std::move(read.text));
        if (asset.Ok())
            result.asset = std::move(asset).Value();
        else
            result.error = asset.Error();
    } else if (read.status == FileRead::Status::TooLarge) {
        result.error = fmt::format("it holds more than {} bytes", kMaxResourceBytes);
    } else {
        result.error = "cannot read the file" + (read.error.empty() ? "" : ": " + read.error);
    }
    if (!result.asset) {
        result.error = fmt::format("{}: {}", key, result.error);
        Log::Write(LogLevel::Error, "cannot load " + result.error);
    }
    return Cache().emplace(std::move(key), result).first->second;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
    return TryLoad(path).asset;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, ResourceKind kind) {
    return TryLoad(path, kind).asset;
}

// Refusals are dropped too, so the next load reads those files again.
void Resources::Clear() {
    Cache().clear();
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means the cache is the only holder. Refused entries have no asset and stay, so
    // their files are not retried.
    std::erase_if(Cache(), [](const auto& entry) {
        return entry.second.asset && entry.second.asset.use_count() == 1;
    });
}

}  // namespace platform
