/*
 * Plays scripted events through a frame loop and checks what Input reports after each tick. A
 * script hands the loop one frame of events per tick, and the results are read from static state
 * that the tests share.
 */
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ScriptedInputTest, PointerAndTouchPhasesFollowTheScript) {
    // Input is static, so touches or a position left by an earlier test would still be there
    // without this.
    Input::Reset();
    ScriptedInput script;
    script.PushFrame({{InputEvent::Kind::PointerDown, {10, 20}}});
    script.PushFrame({{InputEvent::Kind::PointerMove, {15, 20}}});
    script.PushIdleFrames(1);
    script.PushFrame({{InputEvent::Kind::PointerUp, {15, 25}}, {InputEvent::Kind::Back}});
    script.PushIdleFrames(1);

    struct Seen {
        bool down, pressed, up, back;
        int touches;
        TouchPhase phase;
    };
    // In the frame of the lift the pointer is no longer pressed, but its touch is still listed, as
    // Ended, and goes one frame later. The phase in the last row is a filler that is not compared,
    // as no touch is left.
    const Seen expected[] = {{true, true, false, false, 1, TouchPhase::Began},
                             {false, true, false, false, 1, TouchPhase::Moved},
                             {false, true, false, false, 1, TouchPhase::Stationary},
                             {false, false, true, true, 1, TouchPhase::Ended},
                             {false, false, false, false, 0, TouchPhase::Began}};
    // The loop is given a pointer, so the script must outlive it.
    FrameLoop loop(&script);
    for (const Seen& frame : expected) {
        loop.Tick(0.02f);
        EXPECT_EQ(Input::PointerDown(), frame.down);
        EXPECT_EQ(Input::PointerPressed(), frame.pressed);
        EXPECT_EQ(Input::PointerUp(), frame.up);
        EXPECT_EQ(Input::BackDown(), frame.back);
        ASSERT_EQ(Input::TouchCount(), frame.touches);
        if (frame.touches) {
            EXPECT_EQ(Input::Touches()[0].phase, frame.phase);
        }
    }
    // The position stays where the finger lifted.
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(15, 25));
    EXPECT_TRUE(script.Empty());
}

TEST(ScriptedInputTest, SecondFingerDoesNotMoveThePointerAndResizeSetsTheScreen) {
    Input::Reset();
    ScriptedInput script;
    // The last number tells the fingers apart. Both count as touches, but the pointer stays with
    // finger 0.
    script.PushFrame({{InputEvent::Kind::PointerDown, {1, 1}, 0},
                      {InputEvent::Kind::PointerDown, {50, 50}, 1},
                      {InputEvent::Kind::Resize, {1080, 1920}}});
    FrameLoop(&script).Tick(0.02f);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(1, 1));
    EXPECT_EQ(Input::ScreenSize(), glm::ivec2(1080, 1920));
}

}  // namespace
