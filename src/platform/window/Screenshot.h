// Saving a frame's pixels as a PNG file.
#pragma once

#include "platform/Result.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// rgba: rows from the top, 4 bytes per pixel. Fails with the reason when the file cannot be
// written; an existing file is replaced only by a complete picture.
Result<void> SavePng(const std::filesystem::path& file, glm::ivec2 size,
                     const std::vector<std::uint8_t>& rgba);

}  // namespace platform
