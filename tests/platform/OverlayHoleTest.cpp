// The tutorial overlay drawn as a frame around its hole: the hole kept clear is one where the
// guidance shader leaves the screen as it is, and the strips around it cover the rest once.
#include "platform/render/detail/OverlayHole.h"
#include "platform/resources/Material.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

using platform::MaterialParameters;
using platform::detail::Box;
using platform::detail::ClearHole;
using platform::detail::HoleShape;
using platform::detail::StripsAround;

float Smoothstep(float low, float high, float x) {
    float t = std::clamp((x - low) / (high - low), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The overlay's alpha factor at a canvas point, as the UI fragment shader computes it.
float ShaderAlpha(HoleShape shape, const MaterialParameters& p, glm::vec2 at) {
    glm::vec4 c = p.Vector("_Center", glm::vec4(0.0f));
    glm::vec2 center(c.x, c.y);
    if (shape == HoleShape::Circle)
        return Smoothstep(0.0f, 3.0f, glm::distance(at, center) - p.Float("_Slider", 0.0f));
    glm::vec2 half(p.Float("_SliderX", 0.0f), p.Float("_SliderY", 0.0f));
    float corner = std::min(48.0f, std::min(half.x, half.y));
    glm::vec2 d = glm::abs(at - center) - (half - corner);
    float outside =
        glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - corner;
    return Smoothstep(0.0f, 64.0f, outside);
}

MaterialParameters Guidance(glm::vec2 center, float x, float y, float radius) {
    MaterialParameters p;
    p.SetVector("_Center", glm::vec4(center, 0.0f, 0.0f));
    p.SetFloat("_SliderX", x);
    p.SetFloat("_SliderY", y);
    p.SetFloat("_Slider", radius);
    return p;
}

TEST(OverlayHole, TheHoleKeptClearIsWhereTheShaderGivesNoAlphaAndFillsMostOfIt) {
    struct Case {
        const char* name;
        HoleShape shape;
        MaterialParameters parameters;
        float hole;  // the least share of the shader's clear area the kept hole covers (an
                     // upright rect in a rounded rect or a circle)
    };
    const Case cases[] = {
        {"the tutorial's rect", HoleShape::Rect, Guidance({0, -40}, 340, 260, 0), 0.88f},
        {"a rect narrower than its corners", HoleShape::Rect, Guidance({10, 0}, 30, 200, 0), 0.7f},
        {"a rect as large as the screen", HoleShape::Rect, Guidance({0, 0}, 720, 1280, 0), 0.95f},
        {"a circle", HoleShape::Circle, Guidance({-100, 300}, 0, 0, 120), 0.58f},
    };
    for (const Case& c : cases) {
        auto hole = ClearHole(c.shape, c.parameters);
        ASSERT_TRUE(hole) << c.name;
        // Every point of the kept hole, its rim included, is left as it is.
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 40; ++j) {
                glm::vec2 at = glm::mix(hole->low, hole->high, glm::vec2(i, j) / 40.0f);
                ASSERT_EQ(ShaderAlpha(c.shape, c.parameters, at), 0.0f) << c.name;
            }
        // The clear area the shader has, counted on a grid around the hole.
        glm::vec4 centre4 = c.parameters.Vector("_Center", glm::vec4(0.0f));
        glm::vec2 centre(centre4.x, centre4.y);
        int clear = 0, kept = 0;
        for (int x = -1400; x <= 1400; x += 4)
            for (int y = -1400; y <= 1400; y += 4) {
                glm::vec2 at = centre + glm::vec2(x, y);
                if (ShaderAlpha(c.shape, c.parameters, at) > 0.0f) continue;
                ++clear;
                kept += glm::all(glm::greaterThanEqual(at, hole->low)) &&
                        glm::all(glm::lessThanEqual(at, hole->high));
            }
        EXPECT_GE(float(kept), c.hole * float(clear)) << c.name;
    }
}

TEST(OverlayHole, AHoleTooSmallToCutIsNone) {
    EXPECT_FALSE(ClearHole(HoleShape::Rect, Guidance({0, 0}, 0, 0, 0)));
    EXPECT_FALSE(ClearHole(HoleShape::Rect, Guidance({0, 0}, 300, 0.5f, 0)));
    EXPECT_FALSE(ClearHole(HoleShape::Circle, Guidance({0, 0}, 0, 0, 1)));
    EXPECT_TRUE(ClearHole(HoleShape::Circle, Guidance({0, 0}, 0, 0, 3)));
}

TEST(OverlayHole, TheStripsCoverTheRectLessTheHoleOnce) {
    const Box outer{{-360, -640}, {360, 640}};
    struct Case {
        const char* name;
        Box hole;
        std::size_t strips;
    };
    const Case cases[] = {
        {"inside", {{-100, -50}, {200, 300}}, 4},
        {"over the left edge", {{-500, -50}, {200, 300}}, 3},
        {"across the whole width", {{-400, -50}, {400, 300}}, 2},
        {"over a corner", {{200, 500}, {500, 700}}, 2},
        {"covering everything", {{-400, -700}, {400, 700}}, 0},
        {"outside", {{400, 0}, {500, 100}}, 1},
        {"touching the edge from outside", {{360, 0}, {500, 100}}, 1},
    };
    for (const Case& c : cases) {
        std::array<Box, 4> strips;
        std::size_t count = StripsAround(outer, c.hole, strips);
        EXPECT_EQ(count, c.strips) << c.name;
        // Sample points: each is in exactly one strip, or in the hole.
        for (float x = -359.5f; x < 360.0f; x += 7.0f)
            for (float y = -639.5f; y < 640.0f; y += 7.0f) {
                glm::vec2 at{x, y};
                auto in = [&](const Box& box) {
                    return at.x > box.low.x && at.x < box.high.x && at.y > box.low.y &&
                           at.y < box.high.y;
                };
                int covering = int(std::count_if(strips.begin(), strips.begin() + count, in));
                EXPECT_EQ(covering, in(c.hole) ? 0 : 1) << c.name << " at " << x << ", " << y;
            }
    }
}

}  // namespace
