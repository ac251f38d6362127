// Where a file that does not parse is moved, so that starting afresh never loses it.
#pragma once

#include <filesystem>

namespace platform {

// "<file>.corrupt-<seconds since 1970>", with "-<n>" added when that name is taken.
std::filesystem::path CorruptName(const std::filesystem::path& file);

}  // namespace platform
