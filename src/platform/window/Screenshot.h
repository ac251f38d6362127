// Saving a frame's pixels as a PNG file.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// rgba: rows from the top, 4 bytes per pixel. False and the reason when the file cannot be
// written; an existing file is replaced only by a complete picture.
bool SavePng(const std::filesystem::path& file, glm::ivec2 size,
             const std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace platform
