// The smaller levels of a picture, made on the CPU: a software GL makes them with a blit whose
// shaders it must first compile, which cost a quarter of a second before the first frame.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace platform::detail {

// The next level of RGBA rows: half the size on each axis, rounded down but at least 1, each
// pixel the mean of the two by two it covers (a side of one pixel counts twice).
glm::ivec2 HalveRgba(const std::uint8_t* pixels, glm::ivec2 size, std::vector<std::uint8_t>& out);

}  // namespace platform::detail
