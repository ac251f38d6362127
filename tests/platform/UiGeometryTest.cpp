/*
 * Checks the arithmetic under the UI with tables of worked cases, without building a scene. It
 * covers the scaling between screen pixels and canvas units, the test of a point against a placed
 * rect, and the radial fill. For the fill, one test asks whether single points are shown and
 * another checks the outline polygon, and both measure clockwise from the top.
 */
#include "platform/ui/CanvasScaling.h"
#include "platform/ui/RadialFill.h"
#include "platform/ui/detail/UiGeometry.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

using namespace platform;

TEST(CanvasScaling, MatchesTheChosenSideAndKeepsTheOriginAtTheScreenCentre) {
    struct Case {
        CanvasMatch match;
        glm::vec2 screen;
        float factor;
        glm::vec2 canvasSize;
    };
    // The reference size is 720 by 1280. Matching width on 1080 by 2340 gives 1080 / 720 = 1.5 and
    // a height of 2340 / 1.5 = 1560. An empty screen gives a factor of 1, not 0, so the
    // conversions below never divide by zero.
    const Case cases[] = {
        {CanvasMatch::Width, {720, 1280}, 1.0f, {720, 1280}},
        {CanvasMatch::Width, {1080, 2340}, 1.5f, {720, 1560}},
        {CanvasMatch::Height, {1080, 2340}, 2340.0f / 1280.0f, {1080 * 1280.0f / 2340, 1280}},
        {CanvasMatch::Height, {360, 640}, 0.5f, {720, 1280}},
        {CanvasMatch::Width, {0, 0}, 1.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        CanvasScaling scaling{{720, 1280}, c.match};
        EXPECT_FLOAT_EQ(ScaleFactor(scaling, c.screen), c.factor);
        glm::vec2 size = CanvasSize(scaling, c.screen);
        EXPECT_NEAR(size.x, c.canvasSize.x, 1e-3f);
        EXPECT_NEAR(size.y, c.canvasSize.y, 1e-3f);
        glm::vec2 centre = ScreenToCanvas(scaling, c.screen, c.screen * 0.5f);
        EXPECT_FLOAT_EQ(centre.x, 0.0f);
        EXPECT_FLOAT_EQ(centre.y, 0.0f);
        glm::vec2 corner = ScreenToCanvas(scaling, c.screen, c.screen);
        EXPECT_NEAR(corner.x, c.canvasSize.x / 2, 1e-3f);
        EXPECT_NEAR(corner.y, c.canvasSize.y / 2, 1e-3f);
        // Goes to the screen and back, which must return the same point whatever the factor, even
        // on the empty screen.
        glm::vec2 back = CanvasToScreen(scaling, c.screen, {100, -50});
        glm::vec2 again = ScreenToCanvas(scaling, c.screen, back);
        EXPECT_NEAR(again.x, 100, 1e-3f);
        EXPECT_NEAR(again.y, -50, 1e-3f);
    }
}

TEST(UiGeometry, HitTestFollowsMoveTurnAndScale) {
    glm::mat4 placed = glm::translate(glm::mat4(1), {100, 200, 0});
    // glm multiplies the new turn on the right, so the rect turns about its own centre first and
    // is then moved to (100, 200). The scale and the tilts below work the same way.
    glm::mat4 turned = glm::rotate(placed, glm::radians(90.0f), {0, 0, 1});
    // Half the width becomes 40 and half the height 5, so x reaches 140 and y reaches 205: 139
    // hits and 206 misses.
    glm::mat4 doubled = glm::scale(placed, {2, 0.5f, 1});
    glm::mat4 edgeOn = glm::rotate(placed, glm::radians(90.0f), {0, 1, 0});
    // The cosine of 60 degrees is 0.5, so half the width shrinks from 20 to 10 and the right edge
    // lies at 110.
    glm::mat4 tilted = glm::rotate(placed, glm::radians(60.0f), {0, 1, 0});
    struct Case {
        const char* name;
        glm::mat4 m;
        glm::vec2 point;
        bool hit;
    };
    // The rect is 40 wide and 20 high in its own units.
    const Case cases[] = {
        {"centre", placed, {100, 200}, true},
        {"right edge", placed, {120, 200}, true},
        {"past right edge", placed, {120.5f, 200}, false},
        {"past top edge", placed, {100, 210.5f}, false},
        {"turned: tall now", turned, {100, 219}, true},
        {"turned: narrow now", turned, {115, 200}, false},
        {"scaled wider", doubled, {139, 200}, true},
        {"scaled flatter", doubled, {100, 206}, false},
        {"edge-on covers nothing", edgeOn, {100, 200}, false},
        {"tilted is foreshortened", tilted, {109, 200}, true},
        {"tilted is foreshortened", tilted, {111, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RectHit(c.m, {40, 20}, c.point), c.hit);
    }
}

TEST(RadialFill, ShowsFillTimes360DegreesClockwiseFromTheTop) {
    // Angles are taken after dividing by the half size, so a corner lies at an eighth of a turn
    // even on a wide rect. Point (47, 24) becomes (0.94, 0.96), about 44 degrees and shown at
    // 0.125; (49, 23) becomes (0.98, 0.92), about 47 degrees and hidden.
    glm::vec2 size{100, 50};
    struct Case {
        float fill;
        glm::vec2 point;
        bool shown;
    };
    const Case cases[] = {
        {0.25f, {1, 20}, true},     // just right of the top
        {0.25f, {40, 1}, true},     // just above the right
        {0.25f, {40, -1}, false},   // just below the right
        {0.25f, {-1, 20}, false},   // just left of the top
        {0.5f, {40, -1}, true},     // lower right
        {0.5f, {1, -20}, true},     // just right of the bottom
        {0.5f, {-1, -20}, false},   // just left of the bottom
        {0.5f, {-40, 1}, false},    // left
        {0.125f, {47, 24}, true},   // short of the top-right corner on a wide rect
        {0.125f, {49, 23}, false},  // past it
        {0.0f, {1, 20}, false},    {1.0f, {-1, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fill << " at " << c.point.x << "," << c.point.y);
        EXPECT_EQ(RadialFillShows(c.fill, RadialAngle(size, c.point)), c.shown);
    }
}

TEST(RadialFill, PolygonRunsFromTheTopThroughTheCornersToTheEnd) {
    auto near = [](const std::vector<glm::vec2>& got, const std::vector<glm::vec2>& want) {
        // A failed assert leaves only this lambda, which is enough to keep the loop from indexing
        // past the shorter list.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << i;
        }
    };
    glm::vec2 size{100, 50};
    // The outline starts at the centre and goes to the top middle. It then takes in each corner
    // the fill has passed and stops where the fill ends on the edge, here the right middle.
    near(RadialFillPolygon(size, 0.25f), {{0, 0}, {0, 25}, {50, 25}, {50, 0}});
    near(RadialFillPolygon(size, 0.5f), {{0, 0}, {0, 25}, {50, 25}, {50, -25}, {0, -25}});
    // A full turn ends where it began, so the top middle appears twice.
    near(RadialFillPolygon(size, 1.0f),
         {{0, 0}, {0, 25}, {50, 25}, {50, -25}, {-50, -25}, {-50, 25}, {0, 25}});
    // No fill gives no points at all, not a flat sliver from the centre to the top.
    EXPECT_TRUE(RadialFillPolygon(size, 0.0f).empty());
}
