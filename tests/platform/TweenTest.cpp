/*
 * Drives the tween engine by hand on two plain floats, with no scene or frame loop. Each test
 * creates tweens through the fixture, calls Update with a scaled and an unscaled time step, and
 * reads the floats, the callback counts and the handles. Together they fix the rules of a tween's
 * life: when it takes its start value, how time carries over delays and loops, and when it
 * completes or is killed. After that, its handles do nothing.
 */
#include "FloatTweens.h"

#include "platform/Log.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <limits>

using platform::Ease;
using platform::LogCapture;
using platform::LoopType;
using platform::Tween;
using platform::Tweens;

namespace {

struct TweenTest : tweentest::FloatTweens {
    Tween ToX(float end, float duration) { return To(x, end, duration); }
    Tween ToY(float end, float duration) { return To(y, end, duration); }
};

}  // namespace

TEST_F(TweenTest, EasesOutQuadByDefaultAndIsKilledWhenFinished) {
    int completed = 0;
    Tween t = ToX(10.0f, 1.0f).OnComplete([&] { ++completed; });
    EXPECT_TRUE(t.IsPlaying());
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75 of the way.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 7.5f);
    // The step runs to 1.25, past the end, and the value still lands on exactly 10.
    tweens.Update(0.75f, 0.75f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CapturesTheStartValueWhenItStartsPlayingNotWhenCreated) {
    ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 0.0f);
    x = 4.0f;  // changed during the delay
    // Of the 1.5 seconds so far, 1 was delay. Half the way from the changed start 4 to 10 is 7.
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(x, 7.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheCapturedStart) {
    x = 3.0f;
    ToX(2.0f, 1.0f).SetRelative();
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(x, 5.0f);
}

TEST_F(TweenTest, PauseKeepsTheValueAndPlayResumes) {
    Tween t = ToX(10.0f, 1.0f).SetEase(Ease::Linear);
    tweens.Update(0.25f, 0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // Time that passes during a pause is lost: after Play the tween goes on from 0.25 and reaches
    // 0.75.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 2.5f);
    t.Play();
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 7.5f);
}

TEST_F(TweenTest, KillLeavesTheValueAndMakesEveryHandleInert) {
    int completed = 0;
    Tween t = ToX(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Copies of a handle refer to the same tween, so killing through one ends them all. Calls on a
    // dead handle may still be chained.
    Tween copy = t;
    tweens.Update(0.5f, 0.5f);
    t.Kill();
    EXPECT_FALSE(copy.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    copy.Play();
    // Complete on a killed tween must neither move x to 10 nor fire the callback.
    copy.SetEase(Ease::InQuad).Complete();
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, CompleteJumpsToTheEndFiresOnCompleteAndKills) {
    int completed = 0;
    Tween once = ToX(10.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completed; });
    Tween forever = ToY(4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    // At 2.25 the first tween is still inside its delay and the endless one is a quarter into its
    // third loop. Complete must work from both states.
    tweens.Update(2.25f, 2.25f);
    once.Complete();
    forever.Complete();
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(y, 4.0f);  // end of the loop it was in
    EXPECT_FALSE(once.IsActive());
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, LoopsCarryTheTimePastTheLoopEnd) {
    Tween restart = ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3);
    Tween yoyo = ToY(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // The steps of 0.3 don't meet the loop end at 1, so the 0.2 beyond it must carry over. The
    // restarting tween is then at 2, and the yoyo on its way back at 8.
    Advance(1.2f, 0.3f);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    EXPECT_NEAR(y, 8.0f, 1e-4f);
    // At 3 seconds in total the restarting tween ends its third loop at 10. The yoyo stopped after
    // two loops, back at its start.
    Advance(1.8f, 0.3f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(restart.IsActive());
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, ADelayedTweenPlaysAfterItsDelayAndCompletesInTheFrameThatReachesItsEnd) {
    int completed = 0;
    ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(0).OnComplete([&] {
        ++completed;
    });
    // This step uses up exactly the delay and leaves no time for the movement. The end then comes
    // at 0.5 + 1 = 1.5 seconds.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 0.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(completed, 0) << "the delay adds to its span; zero loops play once";
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(completed, 0);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ScaledTimeZeroFreezesUnlessUnscaled) {
    ToX(10.0f, 1.0f).SetEase(Ease::Linear);
    ToY(10.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    // The first argument is scaled time and the second unscaled; a tween follows one of them.
    tweens.Update(0.0f, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 5.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 5.0f);
}

TEST_F(TweenTest, PauseAndKillByTargetReachOnlyThatTarget) {
    // The targets serve only as addresses to tell the tweens apart; their values are never read.
    int camera = 0;
    int rig = 0;
    ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetTarget(&camera);
    ToY(10.0f, 1.0f).SetEase(Ease::Linear).SetTarget(&rig);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(tweens.Pause(&camera), 1);
    // Null is no wildcard: it reaches neither tween.
    EXPECT_EQ(tweens.Pause(nullptr), 0);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(x, 2.5f);
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(tweens.Play(&camera), 1);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(tweens.Kill(&rig), 1);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(y, 7.5f);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    // The handle is declared before the tween because the callback captures it by reference and
    // kills through it.
    Tween self;
    int updates = 0;
    self = ToX(10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (++updates == 2) {
            self.Kill();
            ToY(1.0f, 0.5f).SetEase(Ease::Linear);
        }
    });
    tweens.Update(0.25f, 0.25f);
    // The callback runs after the value is written, so x has reached 5 when the tween kills
    // itself.
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(y, 0.0f);  // a tween created during Update starts at the next one
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 0.5f);
    EXPECT_EQ(updates, 2);
}

TEST_F(TweenTest, ADeadLinkStopsTheTweenQuietly) {
    bool alive = true;
    int completed = 0;
    Tween t = ToX(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // The tween asks this function whether the object it drives still exists. Once the answer is
    // false, it ends without writing a value or firing OnComplete.
    t.Core()->m_alive = [&] { return alive; };
    tweens.Update(0.5f, 0.5f);
    alive = false;
    LogCapture log;
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 5.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TweenTest, ZeroDurationLandsOnTheEndAtTheFirstUpdate) {
    int completed = 0;
    ToX(3.0f, 0.0f).OnComplete([&] { ++completed; });
    // However short the step, a tween without length goes straight to its end.
    tweens.Update(0.016f, 0.016f);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, BadTimesCountAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ToX(10.0f, nan);
    ToY(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(-3.0f);
    // These three updates all count as no time passing, and even the tween whose NaN duration
    // counts as zero doesn't move. Scaled time is what matters here, so the unscaled 1 in the
    // second call has no effect.
    tweens.Update(nan, nan);
    tweens.Update(std::numeric_limits<float>::infinity(), 1.0f);
    tweens.Update(-1.0f, -1.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 5.0f);

    platform::Sequence s = tweens.NewSequence();
    // The insert at -1 lands at 0 and the NaN times count as 0, so the one-second tween alone sets
    // the length.
    s.Insert(-1.0f, ToX(0.0f, 1.0f)).InsertCallback(nan, [] {}).AppendInterval(nan);
    EXPECT_EQ(s.Duration(), 1.0f);
}
