/*
 * Checks the force that ShotForce derives from a pointer position, two corners of the aiming area
 * and the screen size.
 */
#include "gamescreen/ShotForce.h"

#include <gtest/gtest.h>

TEST(ShotForce, FollowsThePointerAcrossTheAimingArea) {
    struct Case {
        glm::vec2 pointer;
        bool test;
        glm::vec3 force;
    };
    const glm::vec2 p1{-360, 640}, p2{360, -640}, screen{720, 1280};
    // The y force is 840 * (t + 9.5), with t from -30 to 30 up the screen: 39.5 * 840 = 33180 at
    // the top.
    for (Case c : {
             Case{{360, 640}, false, {0, 7980, 35000}},
             Case{{0, 640}, false, {-13800, 7980, 35000}},
             Case{{720, 640}, false, {13800, 7980, 35000}},
             Case{{360, 1280}, false, {0, 33180, 35000}},
             Case{{360, 0}, false, {0, -17220, 35000}},
             Case{{360, 640}, true, {0, 7980, 45000}},
         }) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y);
        glm::vec3 f = ShotForce(p1, p2, screen, c.pointer, c.test);
        EXPECT_NEAR(f.x, c.force.x, 0.01f);
        EXPECT_NEAR(f.y, c.force.y, 0.01f);
        EXPECT_EQ(f.z, c.force.z);
    }
    // A half-wide aiming area halves the reach, whatever the screen's size.
    glm::vec3 f = ShotForce({-180, 320}, {180, -320}, {1080, 1920}, {1080, 1920}, false);
    EXPECT_NEAR(f.x, 6900, 0.01f);
    // Only t halves, to 15; the 9.5 stays.
    EXPECT_NEAR(f.y, (15 + 9.5f) * 840, 0.01f);
}
