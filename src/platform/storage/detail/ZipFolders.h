// Zip archives mounted as read-only folders, for the file door (ReadWholeFile.h).
#pragma once

#include "platform/storage/ReadWholeFile.h"

#include <optional>

namespace platform::detail {

// What the mounted archive that file lies in holds there; nothing when file is in none.
std::optional<FileRead> ReadFromArchive(const std::filesystem::path& file, std::uintmax_t maxBytes);
std::optional<bool> IsArchiveFile(const std::filesystem::path& file);

}  // namespace platform::detail
