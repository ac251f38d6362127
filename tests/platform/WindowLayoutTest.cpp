// Where the portrait canvas sits in a window of any shape, and how big the window may open.
#include "platform/window/Window.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowLayoutTest, LetterboxKeepsTheCanvasShapeCentred) {
    using platform::Viewport;
    const float aspect = 720.0f / 1280.0f;
    struct Case {
        glm::ivec2 drawable;
        Viewport expected;
    };
    const Case cases[] = {
        {{450, 800}, {{0, 0}, {450, 800}}},
        {{1000, 800}, {{275, 0}, {450, 800}}},  // wider: bars left and right
        {{450, 1000}, {{0, 100}, {450, 800}}},  // taller: bars above and below
        {{720, 1280}, {{0, 0}, {720, 1280}}},
        {{0, 800}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::Letterbox(c.drawable, aspect), c.expected)
            << c.drawable.x << " x " << c.drawable.y;
}

TEST(WindowLayoutTest, AWindowTooBigForTheDesktopShrinksKeepingItsShape) {
    EXPECT_EQ(platform::FitWindow({450, 800}, {1920, 1080}), glm::ivec2(450, 800));
    EXPECT_EQ(platform::FitWindow({450, 800}, {450, 800}), glm::ivec2(450, 800));
    EXPECT_EQ(platform::FitWindow({450, 800}, {1280, 720}), glm::ivec2(405, 720));
    EXPECT_EQ(platform::FitWindow({720, 1280}, {360, 2000}), glm::ivec2(360, 640));
    EXPECT_EQ(platform::FitWindow({450, 800}, {0, 0}), glm::ivec2(450, 800));
}

}  // namespace
