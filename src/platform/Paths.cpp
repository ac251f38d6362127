#include "platform/Paths.h"

#include "platform/Log.h"
#include "platform/storage/ReadWholeFile.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace platform {
namespace {

std::optional<std::filesystem::path> g_resourceRoot;
std::optional<std::filesystem::path> g_dataFolder;

#ifdef __ANDROID__
// A relative path, which the file door reads from the APK's assets.
std::filesystem::path DefaultResourceRoot() {
    return "resources";
}
#else
std::filesystem::path DefaultResourceRoot() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "resources";
    auto beside = exe.parent_path() / "resources";
    // An installed program finds them through its own place, so the prefix can move.
    auto installed = (exe.parent_path() / CT_RESOURCES_FROM_BINDIR).lexically_normal();
    if (!std::filesystem::is_directory(beside, error) &&
        std::filesystem::is_directory(installed, error))
        return installed;
    return beside;
}
#endif

std::filesystem::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say: it would put the
    // player's files wherever the game happens to be started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "critter-tower";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/critter-tower";
    return std::filesystem::current_path() / "critter-tower-data";
}

}  // namespace

const std::filesystem::path& ResourceRoot() {
    if (!g_resourceRoot) g_resourceRoot = DefaultResourceRoot();
    return *g_resourceRoot;
}

void SetResourceRoot(std::filesystem::path root) {
    UnmountArchives();
    std::error_code error;
    if (std::filesystem::is_regular_file(root, error)) {
        if (Result<void> mounted = MountArchive(root); !mounted.Ok())
            Log::Error("cannot read the resource archive {}: {}", root.string(), mounted.Error());
    }
    g_resourceRoot = std::move(root);
}

const std::filesystem::path& DataFolder() {
    // Goes through the setter so that the default folder is created as well.
    if (!g_dataFolder) SetDataFolder(DefaultDataFolder());
    return *g_dataFolder;
}

void SetDataFolder(std::filesystem::path folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("cannot create the data folder {}: {}", folder.string(), error.message());
    // The folder is remembered even when it could not be created, so DataFolder does not retry and
    // log on each call.
    g_dataFolder = std::move(folder);
}

void ResetPaths() {
    UnmountArchives();
    g_resourceRoot.reset();
    g_dataFolder.reset();
}

}  // namespace platform
