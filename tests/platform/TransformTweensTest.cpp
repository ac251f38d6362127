/*
 * Runs tweens on real transforms through the runtime's frames and checks the pose after a known
 * time. A frame lasts 0.02 seconds unless a test passes its own step, so 25 frames are half a
 * second. The tests cover jumps, the rotation modes, several tweens on one transform, pausing by
 * object, the time scale, and objects destroyed while their tweens play.
 */
#include "platform/tween/TransformTweens.h"

#include "support/RuntimeFixture.h"

#include <cmath>

namespace platform {
namespace {

class TransformTweensTest : public testing::TweenRuntimeTest {
protected:
    // The object must stay declared before the transform reference, which is initialised from it.
    GameObject& object = Make("Ball");
    Transform& t = object.GetTransform();
};

// Angles compared on the circle, where 360 is 0.
void ExpectAngle(float actual, float expected) {
    // The remainder keeps its sign, so it is folded into -180 to 180: 359.999 against 0 becomes
    // -0.001 and passes.
    float d = std::fmod(actual - expected, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    EXPECT_NEAR(d, 0.0f, 1e-2f) << actual << " vs " << expected;
}

TEST_F(TransformTweensTest, LocalJumpFollowsItsArcOnTheEasedProgress) {
    t.SetLocalPosition({2, 0, 0});
    DOLocalJump(t, {0, 0, 0}, -1.0f, 1, 1.0f);
    // The eased 0.75 drives both parts: x is 2 * (1 - 0.75) = 0.5, and the arc is 4 * 0.75 * 0.25
    // = 0.75, turned downwards by the negative power.
    Frames(25);  // u = 0.5, out-quad: tau = 0.75
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, -0.75f, 1e-4f);
    Frames(25);
    EXPECT_NEAR(glm::length(t.LocalPosition()), 0.0f, 1e-5f);
}

TEST_F(TransformTweensTest, LocalRotateTurnsPerMode) {
    struct Case {
        RotateMode mode;
        float from, to;
        float atQuarter, atHalf;
    };
    const Case cases[] = {
        {RotateMode::Fast, 350, 10, 355, 0},      // +20
        {RotateMode::Fast, 10, 350, 5, 0},        // -20
        {RotateMode::Fast, 0, 720, 0, 0},         // no turn at all
        {RotateMode::Beyond360, 0, 720, 180, 0},  // two whole turns
        {RotateMode::Add, 30, -360, 300, 210},
    };
    for (const Case& c : cases) {
        t.SetLocalEulerAngles({0, c.from, 0});
        DOLocalRotate(t, {0, c.to, 0}, 1.0f, c.mode).SetEase(Ease::Linear);
        // Thirteen equal steps add up to a quarter of the one-second turn.
        Frames(13, 0.25f / 13);
        ExpectAngle(t.LocalEulerAngles().y, c.atQuarter);
        Frames(13, 0.25f / 13);
        ExpectAngle(t.LocalEulerAngles().y, c.atHalf);
        // The tween is only half done, and the next case drives the same transform.
        Tweens::Main().KillAll();
    }
}

TEST_F(TransformTweensTest, AxisMovesAndScalesRunSideBySide) {
    GameObject& parent = Make("Rig");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    t.SetParent(&parent.GetTransform(), false);
    DOLocalMoveY(t, -8.0f, 0.5f).SetEase(Ease::Linear);
    DOLocalMoveZ(t, -25.0f, 0.5f).SetEase(Ease::Linear);
    DOMoveX(t, 12.0f, 0.5f).SetEase(Ease::Linear);
    DOScale(t, 3.0f, 0.5f).SetEase(Ease::Linear);
    DOScaleY(t, 0.5f, 0.5f).SetEase(Ease::Linear);
    Frames(25);
    // DOMoveX works in world space: 12 less the parent's 10 leaves a local x of 2.
    EXPECT_NEAR(t.LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, -8.0f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().z, -25.0f, 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 3.0f, 1e-4f);
    EXPECT_NEAR(t.LocalScale().y, 0.5f, 1e-4f);  // added last, written last
}

TEST_F(TransformTweensTest, PauseByObjectFreezesOnlyItsTweens) {
    GameObject& rig = Make("Rig");
    DOLocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    Sequence orbit = Tweens::Main().NewSequence();
    orbit.Append(DOLocalRotate(rig.GetTransform(), {0, 360, 0}, 20.0f, RotateMode::Add))
        .SetLoops(-1);
    Frames(10);
    // The sequence is found through the rig its inner tween turns, though it was given no target
    // itself, and it counts once.
    EXPECT_EQ(Tweens::Main().Pause(&rig), 1);
    Frames(10);
    // All 20 frames count for the ball: 0.4 of the way to 10.
    EXPECT_NEAR(t.LocalPosition().x, 4.0f, 1e-4f);
    EXPECT_FALSE(orbit.IsPlaying());
}

TEST_F(TransformTweensTest, TimeScaleZeroFreezesUnlessUnscaled) {
    GameObject& panel = Make("Panel");
    DOLocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    DOLocalMoveX(panel.GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0.0f);
    Frames(25);
    EXPECT_EQ(t.LocalPosition().x, 0.0f);
    EXPECT_NEAR(panel.GetTransform().LocalPosition().x, 5.0f, 1e-4f);
}

TEST_F(TransformTweensTest, ATweenOfADestroyedObjectStopsQuietly) {
    int completed = 0;
    int called = 0;
    Tween move = DOLocalMoveX(t, 10.0f, 1.0f).OnComplete([&] { ++completed; });
    Sequence s = Tweens::Main().NewSequence();
    s.Append(DOScale(t, 2.0f, 0.5f)).AppendCallback([&] { ++called; }).SetLoops(2);
    Frames(5);
    // Only 0.1 seconds have passed. The 60 frames after it add 1.2, enough for both half-second
    // loops of the sequence, so its callback runs twice although the scaled object is gone.
    Destroy(object);
    LogCapture log;
    Frames(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(called, 2);  // the rest of the sequence plays on
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace platform
