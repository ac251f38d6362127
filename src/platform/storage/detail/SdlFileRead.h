// Reading a whole file through SDL's file access, which on Android opens a relative path from the
// APK's assets. SDL does not tell a missing file from an unreadable one: both are Missing.
#pragma once

#include "platform/storage/ReadWholeFile.h"

namespace platform::detail {

FileRead ReadThroughSdl(const std::filesystem::path& file, std::uintmax_t maxBytes);
bool IsSdlFile(const std::filesystem::path& file);

}  // namespace platform::detail
