// How a sliced image spreads its sprite over a rect: the corners keep their size, the edges
// stretch one way and the middle both ways, so a rounded panel stays round at any size.
#pragma once

#include <glm/vec2.hpp>

#include <array>

namespace platform {

struct SliceGrid {
    // Cut lines in the rect's local units, left to right and bottom to top.
    std::array<float, 4> x, y;
    // The sprite's uv at those lines: u from the left, v from the top (so v falls as y rises).
    std::array<float, 4> u, v;
};

// `border` is the width of each edge band in sprite pixels; it is drawn as as many local units.
// A rect smaller than two borders shrinks its corners alike, so they never overlap.
SliceGrid SliceImage(glm::vec2 size, glm::ivec2 spritePixels, float border);

}  // namespace platform
