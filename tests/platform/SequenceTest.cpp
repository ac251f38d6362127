/*
 * Builds sequences of float tweens, feeds them time by hand and checks the floats, the callback
 * counts and the state of the handles at chosen moments. A test adds its items before the first
 * update, because a sequence that has started refuses more. Time then moves only through the
 * updates, so each expected value can be worked out from the sum of the steps so far. The tweens
 * write straight into the floats, which several tweens may share one after another.
 */
#include "FloatTweens.h"

#include "platform/Log.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using platform::Ease;
using platform::LogCapture;
using platform::LogLevel;
using platform::LoopType;
using platform::Sequence;
using platform::Tween;
using platform::Tweens;

namespace {

// Hides the base To with a linear one, so half the time gives half the distance: a tween from 0 to
// 10 over 1 s reads 2.5 at 0.25 s.
struct SequenceTest : tweentest::FloatTweens {
    // Linear, so that values read as times.
    Tween To(float& value, float end, float duration) {
        return FloatTweens::To(value, end, duration).SetEase(Ease::Linear);
    }
};

}  // namespace

TEST_F(SequenceTest, PlacesItemsByAppendInsertJoinAndInterval) {
    std::vector<float> calledAt;
    float now = 0.0f;
    Sequence s = tweens.NewSequence();
    s.Append(To(x, 10.0f, 1.0f));       // 0 .. 1
    s.Insert(0.5f, To(y, 4.0f, 1.0f));  // 0.5 .. 1.5, overlaps and extends
    s.Append(To(x, 20.0f, 0.5f));       // 1.5 .. 2, after the insert
    s.Join(To(z, 1.0f, 0.5f));          // 1.5 .. 2, with the last one
    s.AppendInterval(0.5f);             // gap to 2.5
    // The loops below raise now before each Update, so a callback records the time at the end of
    // the frame that reached it.
    s.AppendCallback([&] { calledAt.push_back(now); });
    // Added last but due at 1.0, so it must run before the one at 2.5: order follows time, not the
    // order of the calls.
    s.InsertCallback(1.0f, [&] { calledAt.push_back(now); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    struct Row {
        float t, x, y, z;
    };
    // At 1.25 the first x tween is over and holds 10, while y is 0.75 of the way to 4, which is 3.
    // At 1.75 both x and z are halfway through their 0.5 s.
    const Row rows[] = {
        {0.25f, 2.5f, 0.0f, 0.0f},  {0.75f, 7.5f, 1.0f, 0.0f},  {1.25f, 10.0f, 3.0f, 0.0f},
        {1.75f, 15.0f, 4.0f, 0.5f}, {2.25f, 20.0f, 4.0f, 1.0f},
    };
    for (const Row& row : rows) {
        while (now < row.t - 1e-4f) {
            now += 0.25f;
            tweens.Update(0.25f, 0.25f);
        }
        EXPECT_FLOAT_EQ(x, row.x) << "at " << row.t;
        EXPECT_FLOAT_EQ(y, row.y) << "at " << row.t;
        EXPECT_FLOAT_EQ(z, row.z) << "at " << row.t;
    }
    EXPECT_TRUE(s.IsActive());
    while (now < 3.0f) {
        now += 0.25f;
        tweens.Update(0.25f, 0.25f);
    }
    EXPECT_EQ(calledAt, (std::vector<float>{1.0f, 2.5f}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    Sequence s = tweens.NewSequence();
    // The interval goes in front of an item already placed, moving it to 0.5 .. 1.5. At 1.0 the
    // tween is therefore half done and x is 5.
    s.Append(To(x, 10.0f, 1.0f)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(SequenceTest, NestedTweenCapturesItsStartWhenTheSequenceReachesIt) {
    Sequence s = tweens.NewSequence();
    s.Insert(1.0f, To(x, 10.0f, 1.0f));
    tweens.Update(0.5f, 0.5f);
    // Changed after the build but before the tween's turn at 1.0. At 1.5 x is halfway from 4 to
    // 10, which is 7; a start taken at build time would give 5.
    x = 4.0f;
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(x, 7.0f);
}

TEST_F(SequenceTest, LaterItemsContinueFromWhereEarlierOnesLeftTheValue) {
    // A rise of 20 in 0.2 s, then on to 100 in 0.8 s, the way a pop-up text moves.
    Sequence s = tweens.NewSequence();
    s.Append(To(y, 20.0f, 0.2f)).Append(To(y, 100.0f, 0.8f));
    tweens.Update(0.125f, 0.125f);
    EXPECT_FLOAT_EQ(y, 12.5f);
    // At 0.6 s the second tween is 0.4 / 0.8 done, halfway from 20 to 100. The first has to be
    // finished at 20 before the second takes its start; starting from 12.5 would give 56.25.
    tweens.Update(0.475f, 0.475f);  // jumps over the end of the first
    EXPECT_FLOAT_EQ(y, 60.0f);
}

TEST_F(SequenceTest, RestartLoopsHaveNoJerkAndFireBoundaryCallbacksOncePerLoop) {
    int atStart = 0;
    int atMiddle = 0;
    int atEnd = 0;
    Sequence s = tweens.NewSequence();
    s.InsertCallback(0.0f, [&] { ++atStart; });
    s.Append(To(x, 10.0f, 1.0f));
    s.InsertCallback(0.5f, [&] { ++atMiddle; });
    s.AppendCallback([&] { ++atEnd; });
    s.SetLoops(-1);
    // At 1.2 s the second loop is 0.2 in. The callback at 0 has run for both loops, the one at the
    // end once.
    Advance(1.2f, 0.3f);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(atMiddle, 1);
    EXPECT_EQ(atEnd, 1);
    Advance(1.5f, 0.3f);
    EXPECT_NEAR(x, 7.0f, 1e-3f);
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(atMiddle, 3);
    EXPECT_EQ(atEnd, 2);
    // Time goes from 2.7 to 5.2 and passes the ends at 3, 4 and 5. Skipped loops still owe their
    // callbacks, so both counts rise by three.
    tweens.Update(2.5f, 2.5f);  // one frame over three loop ends
    EXPECT_NEAR(x, 2.0f, 1e-3f);
    EXPECT_EQ(atStart, 6);
    EXPECT_EQ(atEnd, 5);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, ARestartedThereAndBackLoopStartsFromTheBeginningOnEveryFrame) {
    // Out to 50 and home again: no frame of a new loop may show the second leg's start.
    Sequence s = tweens.NewSequence();
    s.Append(To(x, 50.0f, 1.0f)).Append(To(x, 0.0f, 1.0f)).SetLoops(-1);
    for (int frame = 1; frame <= 300; ++frame) {
        tweens.Update(0.02f, 0.02f);
        // The wrapped time may land just below 2 or just above 0 at a loop end. Both give an
        // expected value near 0, so rounding there does no harm.
        float t = std::fmod(0.02f * float(frame), 2.0f);
        float expected = t <= 1.0f ? 50.0f * t : 50.0f * (2.0f - t);
        ASSERT_NEAR(x, expected, 0.01f) << "frame " << frame;
    }
}

TEST_F(SequenceTest, AnAddedTurnLoopsWithoutDrift) {
    // Turning by -360 every loop: each loop starts where the last one began.
    float angle = 30.0f;
    Sequence s = tweens.NewSequence();
    // Relative, so -360 is added to the start of 30. At 2.25 s the third loop is a quarter done:
    // 30 - 90 = -60, not a value lowered by two full turns.
    s.Append(To(angle, -360.0f, 1.0f).SetRelative()).SetLoops(-1);
    Advance(2.25f, 0.25f);
    EXPECT_FLOAT_EQ(angle, 30.0f - 90.0f);
}

TEST_F(SequenceTest, YoyoPlaysOddLoopsBackwards) {
    int middle = 0;
    Sequence s = tweens.NewSequence();
    s.Append(To(x, 10.0f, 1.0f)).InsertCallback(0.25f, [&] { ++middle; });
    s.SetLoops(2, LoopType::Yoyo);
    // Half a second into the way back x is 5. The callback at 0.25 has run on the way out and is
    // due again at 1.75, when the second loop passes it backwards.
    tweens.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(middle, 1);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(middle, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequenceEaseMapsItsTimeline) {
    Sequence s = tweens.NewSequence();
    // The ease bends the time of the whole sequence: 0.5 becomes 0.5 * 0.5 = 0.25, and the linear
    // tween inside then gives 2.5.
    s.Append(To(x, 10.0f, 1.0f)).SetEase(Ease::InQuad);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(SequenceTest, KillPauseAndCompleteActOnTheWholeSequence) {
    int done = 0;
    Tween inner = To(x, 10.0f, 1.0f);
    Sequence s = tweens.NewSequence();
    s.Append(inner).AppendCallback([&] { ++done; }).Append(To(y, 2.0f, 1.0f));
    EXPECT_TRUE(inner.IsNested());
    tweens.Update(0.5f, 0.5f);
    s.Pause();
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    s.Play();
    // Jumps to the end but still runs the callback on the way and finishes the y tween, which had
    // not begun. Kill, further down, leaves x where it was.
    s.Complete();
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(inner.IsActive());

    x = 0.0f;
    Tween other = To(x, 10.0f, 1.0f);
    Sequence killed = tweens.NewSequence();
    killed.Append(other);
    tweens.Update(0.25f, 0.25f);
    killed.Kill();
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(x, 2.5f);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(SequenceTest, PauseByTargetFindsTweensNestedInSequences) {
    int rig = 0;
    Sequence orbit = tweens.NewSequence();
    // The target sits on the inner tween, not on the sequence, yet pausing by it stops the whole
    // sequence. At 360 in 20 s, one second gives 18, and x stays there.
    orbit.Append(To(x, 360.0f, 20.0f).SetTarget(&rig)).SetLoops(-1);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(tweens.Pause(&rig), 1);
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(x, 18.0f);
    EXPECT_FALSE(orbit.IsPlaying());
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    Sequence inner = tweens.NewSequence();
    inner.Append(To(x, 10.0f, 1.0f)).Append(To(x, 0.0f, 1.0f));
    Sequence outer = tweens.NewSequence();
    // The inner sequence lasts 2 s and is placed as one item at 1 .. 3, with y beside it. At 2.5
    // its own time is 1.5, halfway through its second leg.
    outer.AppendInterval(1.0f).Append(inner).Join(To(y, 1.0f, 2.0f));
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    tweens.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(SequenceTest, RefusesBadBuildsWithAWarning) {
    Sequence s = tweens.NewSequence();
    Tween inner = To(x, 1.0f, 1.0f);
    s.Append(inner);
    // Starts after the valid Append, so the list below holds just the four refused calls, in
    // order.
    LogCapture log;
    inner.Pause();
    s.Append(inner);  // already inside
    s.Append(s);
    Tween running = To(y, 1.0f, 1.0f);
    tweens.Update(0.1f, 0.1f);
    s.Append(running);  // the sequence has started too
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Tween: Pause ignored, the tween is inside a sequence",
                  "Sequence: Append ignored, the tween is already inside a sequence",
                  "Sequence: Append ignored, the tween is the sequence itself",
                  "Sequence: Append ignored, the sequence is already playing",
              }));
    // Refused calls change nothing: the length stays that of the one item, and the inner tween was
    // never paused.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_TRUE(inner.IsPlaying());
}

TEST_F(SequenceTest, FrameStepsLandOnRoundTimes) {
    int called = 0;
    Sequence s = tweens.NewSequence();
    s.Append(To(x, 1.0f, 1.0f)).InsertCallback(0.5f, [&] { ++called; });
    // Steps of 0.02 have no exact binary form, so their sum can miss 0.5 slightly. The callback
    // must still run on frame 25, not a frame later, and the end must come on frame 50.
    Advance(0.48f, 0.02f);
    EXPECT_EQ(called, 0);
    tweens.Update(0.02f, 0.02f);  // the 25th frame
    EXPECT_EQ(called, 1);
    Advance(0.5f, 0.02f);  // the 50th
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(x, 1.0f);
}
