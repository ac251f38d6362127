// Where a ball sent along a line first touches a cell's box.
#include "gamescreen/ShotPath.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

TEST(ShotPath, ABallTouchesABoxWhereItsReachFirstMeetsItNeverBehindOrBeside) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    // The quaternion takes w first, so this is no rotation and the box stays square to the axes.
    const glm::quat square{1, 0, 0, 0};
    const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // `along` counts lengths of `direction`, not world units, and infinity stands for a miss.
    struct Case {
        const char* what;
        glm::quat rotation;
        glm::vec3 from, direction;
        float reach, along;
    };
    // The box spans -1 to 1 on each axis, so from z = -5 its front is 4 away, or 2 when the
    // direction has length 2. At x = 1.5 a reach of 0.55 moves the side out to 1.55 and the front
    // to 3.45, as if the box had grown with square corners; x = 1.6 misses. Turned by 45 degrees
    // it extends sqrt(2), about 1.414, along x, so x = 1.45 misses.
    const Case cases[] = {
        {"head on", square, {0, 0, -5}, {0, 0, 1}, 0.0f, 4.0f},
        {"head on, the reach ahead of the ball", square, {0, 0, -5}, {0, 0, 1}, 0.5f, 3.5f},
        {"in multiples of the direction", square, {0, 0, -5}, {0, 0, 2}, 0.0f, 2.0f},
        {"from the far side", square, {0, 0, 5}, {0, 0, -1}, 0.0f, 4.0f},
        {"aslant", square, {-5, 0, -5}, {1, 0, 1}, 0.0f, 4.0f},
        {"from inside", square, {0, 0.5f, 0}, {0, 0, 1}, 0.0f, 0.0f},
        {"behind", square, {0, 0, 5}, {0, 0, 1}, 0.0f, kNever},
        {"beside, within the reach", square, {1.5f, 0, -5}, {0, 0, 1}, 0.55f, 3.45f},
        {"beside, past the reach", square, {1.6f, 0, -5}, {0, 0, 1}, 0.55f, kNever},
        {"just past the top", square, {0, 1.01f, -5}, {0, 0, 1}, 0.0f, kNever},
        {"along an edge", square, {-5, 1, 1}, {1, 0, 0}, 0.0f, 4.0f},
        {"grazing a corner", square, {-2, 4, 1}, {1, -1, 0}, 0.0f, 3.0f},
        {"past a corner", square, {-2, 4.1f, 1}, {1, -1, 0}, 0.0f, kNever},
        {"a turned box, at its edge", turned, {0, 0, -5}, {0, 0, 1}, 0.0f, 5 - std::sqrt(2.0f)},
        {"a turned box, off centre",
         turned,
         {1.2f, 0, -5},
         {0, 0, 1},
         0.0f,
         5 - (std::sqrt(2.0f) - 1.2f)},
        {"a turned box, beside its corner", turned, {1.45f, 0, -5}, {0, 0, 1}, 0.0f, kNever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shotpath::Box box{.centre = {0, 0, 0}, .rotation = c.rotation, .half = {1, 1, 1}};
        float along = shotpath::Entry(box, c.from, c.direction, c.reach);
        // Infinities are compared apart: their difference is NaN, which `EXPECT_NEAR` would fail.
        if (std::isinf(c.along))
            EXPECT_TRUE(std::isinf(along)) << along;
        else
            EXPECT_NEAR(along, c.along, 1e-4f);
        // The same box elsewhere, met from as far.
        const glm::vec3 moved{3, -2, 7};
        // Box and start shift together, so the answer must stay the same. A centre left out of the
        // sum would not show while it is the origin.
        box.centre += moved;
        float there = shotpath::Entry(box, c.from + moved, c.direction, c.reach);
        if (std::isinf(c.along))
            EXPECT_TRUE(std::isinf(there)) << there;
        else
            EXPECT_NEAR(there, c.along, 1e-4f);
    }
}
