#include "platform/resources/Resources.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/ComponentRegistry.h"

#include <fstream>
#include <map>
#include <sstream>

namespace platform {
namespace {

std::map<std::string, Resources::Result, std::less<>>& Cache() {
    static std::map<std::string, Resources::Result, std::less<>> cache;
    return cache;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

std::shared_ptr<Asset> ReadAsset(std::string path, const std::filesystem::path& file,
                                 std::string& error) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) {
        error = "cannot read the file";
        return nullptr;
    }
    const ComponentRegistry& registry = ComponentRegistry::Global();
    switch (*KindOfExtension(file.extension().string())) {
        case ResourceKind::Template:
            return Prefab::Read(std::move(path), *bytes, registry, error);
        case ResourceKind::Scene:
            return SceneFile::Read(std::move(path), *bytes, registry, error);
        case ResourceKind::Texture:
            return Texture::Read(std::move(path), *bytes, error);
        case ResourceKind::Sound:
            return AudioClip::Read(std::move(path), file, *bytes, error);
        case ResourceKind::Material:
            return Material::Read(std::move(path), *bytes, error);
        case ResourceKind::Text:
            return std::make_shared<TextAsset>(std::move(path), std::move(*bytes));
    }
    return nullptr;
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
    result.asset = ReadAsset(std::string(path), *file, result.error);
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

}  // namespace platform
