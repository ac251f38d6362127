// Where a tutorial overlay's shader leaves the screen as it is, so that the overlay is drawn as a
// frame around its hole instead of blended over the whole screen (a software GL shades every
// covered pixel, also those it then blends with alpha 0).
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstddef>
#include <optional>

namespace platform {
struct MaterialParameters;
}

namespace platform::detail {

struct Box {
    glm::vec2 low;
    glm::vec2 high;
};

enum class HoleShape { Rect, Circle };

// An upright rect, in canvas units, inside which the guidance shader of that shape gives alpha 0
// for the material's parameters; none when the hole is too small to be worth cutting.
std::optional<Box> ClearHole(HoleShape shape, const MaterialParameters& parameters);

// `outer` less `hole`: the strips above, below, left and right of the hole that have an area,
// into `strips`; their count. Together they cover the rest of `outer` once.
std::size_t StripsAround(Box outer, Box hole, std::array<Box, 4>& strips);

}  // namespace platform::detail
