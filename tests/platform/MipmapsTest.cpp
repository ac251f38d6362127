// The smaller levels of a picture made on the CPU: their sizes down to one pixel and the mean
// each pixel takes.
#include "platform/render/detail/Mipmaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::detail::HalveRgba;

TEST(MipmapsTest, HalvesEachSideRoundingDownButKeepsOnePixel) {
    struct Case {
        glm::ivec2 size, half;
    };
    const Case cases[] = {
        {{4, 4}, {2, 2}}, {{5, 3}, {2, 1}}, {{1, 8}, {1, 4}}, {{8, 1}, {4, 1}}, {{1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> pixels(std::size_t(c.size.x * c.size.y) * 4, 9), out;
        EXPECT_EQ(HalveRgba(pixels.data(), c.size, out), c.half) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(out.size(), std::size_t(c.half.x * c.half.y) * 4);
        EXPECT_EQ(out.front(), 9);
        EXPECT_EQ(out.back(), 9);
    }
}

TEST(MipmapsTest, EachPixelIsTheRoundedMeanOfTheTwoByTwoItCovers) {
    // 4 x 2: the left square's four channels differ from the right square's.
    const std::vector<std::uint8_t> pixels = {
        0, 10, 255, 1, 1, 20, 255, 1, 200, 0, 0, 0, 100, 0, 0, 0,  //
        2, 30, 255, 2, 3, 40, 255, 2, 0,   0, 0, 0, 101, 0, 0, 0,
    };
    std::vector<std::uint8_t> out;
    ASSERT_EQ(HalveRgba(pixels.data(), {4, 2}, out), glm::ivec2(2, 1));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{2, 25, 255, 2, 100, 0, 0, 0}));
}

TEST(MipmapsTest, AOnePixelSideCountsTwice) {
    const std::vector<std::uint8_t> column = {10, 0, 0, 255, 20, 0, 0, 255, 31, 0, 0, 255};
    std::vector<std::uint8_t> out;
    ASSERT_EQ(HalveRgba(column.data(), {1, 3}, out), glm::ivec2(1, 1));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{15, 0, 0, 255}));
}

}  // namespace
