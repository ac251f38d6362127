/*
 * Checks how an image is cut into a three by three grid whose corners keep their size while the
 * middle stretches. Each case feeds a size, a sprite size and a border to SliceImage and compares
 * the four cut positions per axis, both on the rectangle (x, y) and in the texture (u, v).
 */
#include "platform/ui/SlicedImage.h"
#include "support/NamedCases.h"

#include <gtest/gtest.h>

#include <array>

using namespace platform;

namespace {

using testsupport::PrintTo;

// One input with its expected cuts. x and y are centred on zero and rise, while v falls from 1 to
// 0 as y rises, so the texture's v runs opposite to y.
struct SliceCase {
    const char* name;
    glm::vec2 size;
    glm::ivec2 sprite;
    float border;
    std::array<float, 4> x, y, u, v;
};

class SliceImageTest : public testing::TestWithParam<SliceCase> {};

void ExpectCuts(const std::array<float, 4>& got, const std::array<float, 4>& want) {
    // The tolerance absorbs float rounding, and the index in the message tells which of the four
    // cuts is off.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << "cut " << i;
}

}  // namespace

TEST_P(SliceImageTest, CornersKeepTheirSizeAndTheMiddleStretches) {
    const SliceCase& c = GetParam();
    SliceGrid grid = SliceImage(c.size, c.sprite, c.border);
    ExpectCuts(grid.x, c.x);
    ExpectCuts(grid.y, c.y);
    ExpectCuts(grid.u, c.u);
    ExpectCuts(grid.v, c.v);
}

// The texture share of a 32 pixel border on a 128 pixel sprite.
constexpr float kQuarter = 32.0f / 128.0f;

// WideButton is 300 wide, so x runs from -150 to 150 and a border of 32 puts the inner cuts at
// -118 and 118. At width 40 each corner gets only 20, yet u still cuts at 0.25. On a 40 pixel
// sprite 32/40 would be 0.8, so the texture cut stops at 0.5. A 0 by 0 sprite keeps its borders on
// the rectangle but has its texture cuts at 0 and 1, which avoids dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    Rects, SliceImageTest,
    testing::Values(SliceCase{"WideButton",
                              {300, 100},
                              {128, 128},
                              32,
                              {-150, -118, 118, 150},
                              {-50, -18, 18, 50},
                              {0, kQuarter, 1 - kQuarter, 1},
                              {1, 1 - kQuarter, kQuarter, 0}},
                    // Narrower than two borders: the corners shrink to meet in the middle, whole.
                    SliceCase{"NarrowerThanTwoBorders",
                              {40, 100},
                              {128, 128},
                              32,
                              {-20, 0, 0, 20},
                              {-50, -18, 18, 50},
                              {0, kQuarter, 1 - kQuarter, 1},
                              {1, 1 - kQuarter, kQuarter, 0}},
                    SliceCase{"ExactlyTwoBorders",
                              {64, 64},
                              {128, 64},
                              32,
                              {-32, 0, 0, 32},
                              {-32, 0, 0, 32},
                              {0, kQuarter, 1 - kQuarter, 1},
                              {1, 0.5f, 0.5f, 0}},
                    // A border past half the sprite cuts it in the middle.
                    SliceCase{"BorderPastHalfTheSprite",
                              {300, 300},
                              {40, 40},
                              32,
                              {-150, -118, 118, 150},
                              {-150, -118, 118, 150},
                              {0, 0.5f, 0.5f, 1},
                              {1, 0.5f, 0.5f, 0}},
                    SliceCase{"NoBorderStretchesTheWholeSprite",
                              {300, 100},
                              {128, 128},
                              0,
                              {-150, -150, 150, 150},
                              {-50, -50, 50, 50},
                              {0, 0, 1, 1},
                              {1, 1, 0, 0}},
                    SliceCase{"NegativeBorderReadsAsNone",
                              {300, 100},
                              {128, 128},
                              -5,
                              {-150, -150, 150, 150},
                              {-50, -50, 50, 50},
                              {0, 0, 1, 1},
                              {1, 1, 0, 0}},
                    SliceCase{"SpriteNotLoaded",
                              {300, 100},
                              {0, 0},
                              32,
                              {-150, -118, 118, 150},
                              {-50, -18, 18, 50},
                              {0, 0, 1, 1},
                              {1, 1, 0, 0}}),
    [](const testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });
