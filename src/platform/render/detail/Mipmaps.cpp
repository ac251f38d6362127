/*
 * Shrinks an RGBA picture by averaging, one level per call.
 */
#include "platform/render/detail/Mipmaps.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>

namespace platform::detail {

glm::ivec2 HalveRgba(const std::uint8_t* pixels, glm::ivec2 size, std::vector<std::uint8_t>& out) {
    // An odd side drops its last row or column: 5 wide gives 2, read from columns 0 to 3. The
    // input must not lie in out, which is resized before any pixel is read.
    glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    out.resize(std::size_t(half.x) * std::size_t(half.y) * 4);
    auto at = [&](int x, int y, int channel) {
        return unsigned(pixels[(std::size_t(y) * std::size_t(size.x) + std::size_t(x)) * 4 +
                               std::size_t(channel)]);
    };
    for (int y = 0; y < half.y; ++y) {
        int y0 = std::min(2 * y, size.y - 1), y1 = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            int x0 = std::min(2 * x, size.x - 1), x1 = std::min(2 * x + 1, size.x - 1);
            for (int c = 0; c < 4; ++c) {
                unsigned sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
                // Adding 2 rounds to nearest: a sum of 7 gives 2, and 1020 gives 255.
                out[(std::size_t(y) * std::size_t(half.x) + std::size_t(x)) * 4 + std::size_t(c)] =
                    std::uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace platform::detail
