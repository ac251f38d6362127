#include "platform/resources/Resources.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/AssetReaders.h"

#include <fstream>
#include <map>
#include <sstream>

namespace platform {
namespace {

// Never freed: cached templates own scene objects, which must not die after the object table
// and the scheduler at exit.
std::map<std::string, Resources::Result, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, Resources::Result, std::less<>>();
    return *cache;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

}  // namespace

Resources::Result Resources::TryLoad(std::string_view path, std::optional<ResourceKind> kind) {
    std::optional<std::filesystem::path> file = kind ? FindResourceFile(ResourceRoot(), path, *kind)
                                                     : FindResourceFile(ResourceRoot(), path);
    if (!file) return {};
    std::string key = file->string();
    auto cached = Cache().find(key);
    if (cached != Cache().end()) return cached->second;
    Result result;
    if (std::optional<std::string> bytes = ReadFile(*file)) {
        platform::Result<std::shared_ptr<Asset>> read =
            ReadAsset(std::string(path), *KindOfExtension(file->extension().string()), *file,
                      std::move(*bytes));
        if (read.Ok())
            result.asset = std::move(read).Value();
        else
            result.error = read.Error();
    } else {
        result.error = "cannot read the file";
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

void Resources::Clear() {
    Cache().clear();
}

void Resources::UnloadUnusedAssets() {
    std::erase_if(Cache(), [](const auto& entry) {
        return entry.second.asset && entry.second.asset.use_count() == 1;
    });
}

}  // namespace platform
