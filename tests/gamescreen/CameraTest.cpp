/*
 * Checks that downCamera() lowers the camera by one floor over half a second, and leaves it alone
 * once the level has ended.
 */
#include "gamescreen/MainGameView.h"
#include "platform/scene/GameObject.h"
#include "support/RuntimeFixture.h"

using Camera = platform::testing::TweenRuntimeTest;

TEST_F(Camera, EachClearedFloorLowersItOneFloorInHalfASecondUntilTheLevelEnds) {
    auto& screen = Make("MainGameView").AddComponent<MainGameView>();
    auto& camera = Make("Camera").GetTransform();
    camera.SetLocalPosition({0.0f, 1.5f, -23.0f});
    screen.m_Camera = &camera;

    screen.downCamera();
    // A floor is 4.5: from 1.5 down to -3, then to -7.5. m_moveY holds the goal at once, while the
    // camera takes 25 frames of 0.02 s to reach it.
    EXPECT_FLOAT_EQ(screen.m_moveY, -3.0f);
    Frames(24);  // 0.48 s: still on its way
    EXPECT_GT(camera.LocalPosition().y, -3.0f + 1e-3f);
    Frames(2);
    EXPECT_FLOAT_EQ(camera.LocalPosition().y, -3.0f);

    screen.downCamera();
    Frames(26);
    EXPECT_FLOAT_EQ(camera.LocalPosition().y, -7.5f);

    screen.m_isEnd = true;
    screen.downCamera();
    Frames(26);
    EXPECT_FLOAT_EQ(screen.m_moveY, -7.5f);
    EXPECT_FLOAT_EQ(camera.LocalPosition().y, -7.5f);
}
