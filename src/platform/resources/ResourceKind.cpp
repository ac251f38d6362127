/*
 * Ties resource kinds to file extensions, checks resource paths and finds the file behind one. The
 * extension tables feed both directions: KindOfExtension and FindResourceFile walk them through
 * ExtensionsOf, so an extension added to a table is known to both.
 */
#include "platform/resources/ResourceKind.h"

#include "platform/storage/ReadWholeFile.h"

#include <array>

namespace platform {
namespace {

using namespace std::string_view_literals;

// The order decides which file wins when no kind is given: with a.scene and a.png side by side,
// "a" finds a.scene. A kind left out of this list is invisible to KindOfExtension and to that
// search.
constexpr std::array kAllKinds = {ResourceKind::Template, ResourceKind::Scene,
                                  ResourceKind::Texture,  ResourceKind::Sound,
                                  ResourceKind::Material, ResourceKind::Text};

// ExtensionsOf returns spans over these arrays, so they must outlive every caller.
constexpr std::array kTemplate = {".prefab"sv};
constexpr std::array kScene = {".scene"sv};
constexpr std::array kTexture = {".png"sv};
constexpr std::array kSound = {".wav"sv, ".ogg"sv};
constexpr std::array kMaterial = {".mat"sv};
constexpr std::array kText = {".txt"sv, ".json"sv, ".csv"sv, ".bytes"sv};

}  // namespace

std::span<const std::string_view> ExtensionsOf(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Template:
            return kTemplate;
        case ResourceKind::Scene:
            return kScene;
        case ResourceKind::Texture:
            return kTexture;
        case ResourceKind::Sound:
            return kSound;
        case ResourceKind::Material:
            return kMaterial;
        case ResourceKind::Text:
            return kText;
    }
    return {};
}

// The comparison is exact, so ".PNG" or "png" belongs to no kind.
std::optional<ResourceKind> KindOfExtension(std::string_view extension) {
    for (ResourceKind kind : kAllKinds)
        for (std::string_view known : ExtensionsOf(kind))
            if (known == extension) return kind;
    return std::nullopt;
}

bool IsValidResourcePath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        // For the last name end is npos, and substr cuts the oversized length at the end of the
        // path.
        std::string_view name = path.substr(start, end - start);
        // An empty name covers "/a", "a/" and "a//b". A backslash is refused because Windows
        // treats it as a separator, and a NUL because C file calls would end the path there.
        if (name.empty() || name == "." || name == ".." || name.find('\\') != name.npos ||
            name.find('\0') != name.npos)
            return false;
        if (end == path.npos) return true;
        start = end + 1;
    }
}

std::optional<std::filesystem::path> FindResourceFile(const std::filesystem::path& root,
                                                      std::string_view path, ResourceKind kind) {
    if (!IsValidResourcePath(path)) return std::nullopt;
    for (std::string_view extension : ExtensionsOf(kind)) {
        // The extension is appended as text because replace_extension would cut a dotted name:
        // "v1.2" must become "v1.2.png", not "v1.png".
        std::filesystem::path file = root / (std::string(path) + std::string(extension));
        if (IsWholeFile(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindResourceFile(const std::filesystem::path& root,
                                                      std::string_view path) {
    for (ResourceKind kind : kAllKinds)
        if (auto file = FindResourceFile(root, path, kind)) return file;
    return std::nullopt;
}

}  // namespace platform
