/*
 * Checks the pure path functions behind the jump and rotation tweens with plain numbers, without a
 * runtime or scene. One gives the position on a jump for an eased progress from 0 to 1, the other
 * the end angles a rotation runs to in each mode. Both tests walk a table of cases and compare
 * each component.
 */
#include "platform/tween/detail/TweenPaths.h"

#include <gtest/gtest.h>

using platform::JumpPosition;
using platform::RotateMode;
using platform::RotationEnd;

TEST(TweenPaths, JumpArcsOverAStraightPath) {
    struct Case {
        glm::vec3 from, to;
        float power;
        int jumps;
        float tau;
        glm::vec3 expected;
    };
    // With two jumps, tau 0.25 is the middle of the first arc, so the arc adds 1. The baseline
    // adds 2 * (1 - 0.75 * 0.75) = 0.875, which gives 1.875.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 2}, 1.0f, 1, 0.5f, {0.5f, 1.0f, 1.0f}},      // top of the arc
        {{0, 0, 0}, {1, 0, 0}, 1.0f, 1, 0.25f, {0.25f, 0.75f, 0.0f}},   // 4 s (1 - s)
        {{0, 0, 0}, {1, 0, 0}, -1.0f, 1, 0.5f, {0.5f, -1.0f, 0.0f}},    // a negative power dips
        {{0, 0, 0}, {1, 2, 0}, 1.0f, 2, 0.25f, {0.25f, 1.875f, 0.0f}},  // baseline eased out-quad
        {{0, 0, 0}, {1, 2, 0}, 1.0f, 2, 0.5f, {0.5f, 1.5f, 0.0f}},      // between two arcs
        {{0, 0, 0}, {1, 0, 0}, 1.0f, 0, 0.5f, {0.5f, 1.0f, 0.0f}},      // at least one arc
        {{2, 1, 3}, {1, -1, 0}, 3.0f, 3, 1.0f, {1, -1, 0}},             // lands on the end
        {{2, 1, 3}, {1, -1, 0}, 3.0f, 3, 0.0f, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        glm::vec3 p = JumpPosition(c.from, c.to, c.power, c.jumps, c.tau);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << "tau " << c.tau << " jumps " << c.jumps;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << "tau " << c.tau << " jumps " << c.jumps;
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f) << "tau " << c.tau << " jumps " << c.jumps;
    }
}

TEST(TweenPaths, RotationEndPerMode) {
    struct Case {
        RotateMode mode;
        glm::vec3 from, to, expected;
    };
    // Ends are not wrapped into 0 to 360, because the distance from the start carries the
    // direction. In the fifth case Y goes from -170 to 170: the 340 between them becomes -20 and
    // the end -190. Z goes from 200 to 0, and -200 becomes +160 and the end 360.
    const Case cases[] = {
        {RotateMode::Fast, {0, 350, 0}, {0, 10, 0}, {0, 370, 0}},      // +20
        {RotateMode::Fast, {0, 10, 0}, {0, 350, 0}, {0, -10, 0}},      // -20
        {RotateMode::Fast, {90, 0, 0}, {-90, 0, 180}, {-90, 0, 180}},  // exactly 180 stays
        {RotateMode::Fast, {0, 0, 30}, {0, 0, 720}, {0, 0, 0}},        // whole turns dropped
        {RotateMode::Fast, {5, -170, 200}, {0, 170, 0}, {0, -190, 360}},
        {RotateMode::Beyond360, {0, 10, 0}, {0, 720, -30}, {0, 720, -30}},
        {RotateMode::Add, {0, 0, 30}, {0, 0, -360}, {0, 0, -330}},
    };
    for (const Case& c : cases) {
        glm::vec3 end = RotationEnd(c.mode, c.from, c.to);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(end[i], c.expected[i], 1e-4f)
                << "mode " << int(c.mode) << " axis " << i << " to " << c.to[i];
    }
}
