// Where the game finds its resources and keeps the player's files.
#pragma once

#include <filesystem>

namespace platform {

// The resource root: set from --resources, else "resources" beside the executable (a build),
// else share/critter-tower of the prefix the executable is installed in (on Android "resources",
// the APK's assets). A root that is a zip file is read as the folder it holds (MountArchive).
const std::filesystem::path& ResourceRoot();
void SetResourceRoot(std::filesystem::path root);

// The user data folder: set from --data-dir, else $XDG_DATA_HOME/critter-tower (an absolute
// XDG_DATA_HOME only), else ~/.local/share/critter-tower. Created on first use.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

// Forgets both folders set; the defaults apply again on next use.
void ResetPaths();

}  // namespace platform
