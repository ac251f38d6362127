// Where the HUD draws over a world point: the 720-wide canvas on any screen, centred, y up.
#include "gamescreen/ScreenPoint.h"
#include "platform/render/Camera.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "support/RuntimeFixture.h"

using ScreenPoint = platform::testing::RuntimeTest;

TEST_F(ScreenPoint, AWorldPointLandsOnTheCanvasAsTheCameraDrawsIt) {
    // Looking along +z with 90 degrees of height: at 10 away the view is 20 high.
    auto& eye = Make("Camera");
    eye.AddComponent<platform::Camera>().m_fieldOfView = 90.0f;
    struct Case {
        glm::ivec2 screen;
        glm::vec3 world;
        glm::vec2 canvas;
    };
    const float tall = 720.0f / 1280.0f;  // half-width over half-height
    const Case cases[] = {
        {{720, 1280}, {0, 0, 10}, {0, 0}},
        {{720, 1280}, {0, 10, 10}, {0, 640}},
        {{720, 1280}, {0, -5, 10}, {0, -320}},
        {{720, 1280}, {10 * tall, 0, 10}, {360, 0}},
        {{720, 1280}, {-5 * tall, 5, 20}, {-90, 160}},
        {{1080, 1920}, {10 * tall, 10, 10}, {360, 640}},  // the same canvas on more pixels
        {{1280, 720}, {0, 10, 10}, {0, 202.5f}},          // sideways: less canvas height
        {{1280, 720}, {10 / tall, 0, 10}, {360, 0}},
        {{720, 1280}, {1, 1, 0}, {0, 0}},    // in the eye's own plane
        {{720, 1280}, {5, 5, -10}, {0, 0}},  // behind it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " at " << c.world.x
                                        << "," << c.world.y << "," << c.world.z);
        platform::Input::Reset(c.screen);
        glm::vec2 at = CanvasPoint(&eye.GetTransform(), c.world);
        EXPECT_NEAR(at.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(at.y, c.canvas.y, 0.01f);
    }
    platform::Input::Reset();
}

TEST_F(ScreenPoint, WithoutACameraOrAScreenThePointIsTheCanvasCentre) {
    auto& bare = Make("NoLens");
    auto& eye = Make("Camera");
    eye.AddComponent<platform::Camera>();
    const glm::vec3 seen{1, 1, 10};
    EXPECT_NE(CanvasPoint(&eye.GetTransform(), seen), glm::vec2(0.0f));
    EXPECT_EQ(CanvasPoint(nullptr, seen), glm::vec2(0.0f));
    EXPECT_EQ(CanvasPoint(&bare.GetTransform(), seen), glm::vec2(0.0f));
    for (glm::ivec2 screen : {glm::ivec2(0, 1280), glm::ivec2(720, 0)}) {
        platform::Input::Reset(screen);
        EXPECT_EQ(CanvasPoint(&eye.GetTransform(), seen), glm::vec2(0.0f));
    }
    platform::Input::Reset();
}
