// The one door for files read whole: from a folder (the desktop, and the browser's preloaded
// package), from a zip archive mounted as a folder, and on Android from the APK's assets (a
// relative path, through SDL). Tells a file that is not there from one that is there but cannot be
// read: the first may be created afresh, the second must not be written over.
#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct FileRead {
    enum class Status { Read, Missing, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string text;   // the whole content, when Read
    std::string error;  // why, when Unreadable
};

// Reads file whole if it holds at most maxBytes. Anything but a regular file is Unreadable; the
// call never blocks on a pipe or a device.
FileRead ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// True when ReadWholeFile finds a regular file there (of any size).
bool IsWholeFile(const std::filesystem::path& file);

// From now on, paths under archive (a zip file, as if it were a folder of that name) read its
// members: MountArchive("res.zip") makes ReadWholeFile("res.zip/Config/a.json") read member
// "Config/a.json". Fails with why when archive is not a readable zip file.
Result<void> MountArchive(const std::filesystem::path& archive);
// Forgets every mounted archive.
void UnmountArchives();

}  // namespace platform
