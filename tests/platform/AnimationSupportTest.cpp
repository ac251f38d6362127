/*
 * Checks three small helpers by exact numbers: a keyed animation curve, a damped approach to a
 * target, and the table between layer names and indices. The curve is asked at, between and
 * outside its keys. The damping is stepped in a loop, its velocity passed back in by reference, so
 * the steps depend on one another. The layer table outlives a call, so the test that names a layer
 * clears the name again.
 */
#include "platform/Log.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/SmoothDamp.h"
#include "platform/scene/LayerNames.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::AnimationCurve;

TEST(AnimationCurve, HoldsTheEndsAndEasesBetweenKeysAlongTheirTangents) {
    AnimationCurve flash({{0.5f, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}});  // sorted on the way in
    EXPECT_EQ(flash.EndTime(), 1.0f);
    EXPECT_EQ(flash.Evaluate(-1), 0.0f);
    EXPECT_EQ(flash.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(flash.Evaluate(2), 0.0f);
    // Flat tangents: smoothstep between the keys, symmetric around the peak.
    EXPECT_NEAR(flash.Evaluate(0.125f), 0.15625f, 1e-6f);
    // A quarter of the way in time is halfway from the key at 0 to the key at 0.5, and
    // smoothstep(0.5) = 3 * 0.25 - 2 * 0.125 = 0.5.
    EXPECT_NEAR(flash.Evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_NEAR(flash.Evaluate(0.875f), 0.15625f, 1e-6f);

    AnimationCurve ramp({{0, 0, 1, 1}, {1, 1, 1, 1}});  // tangents of a straight line
    for (float t : {0.1f, 0.3f, 0.7f})
        EXPECT_NEAR(ramp.Evaluate(t), t, 1e-6f);
    EXPECT_EQ(ramp.Evaluate(1), 1.0f) << "on the last key";
    EXPECT_EQ(ramp.Evaluate(5), 1.0f) << "past it, held";
    AnimationCurve steep({{0, 0, 0, 4}, {1, 0, 0, 0}});  // a leaving slope lifts the span
    EXPECT_GT(steep.Evaluate(0.25f), 0.0f);

    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(AnimationCurve().EndTime(), 0.0f);
}

TEST(SmoothDamp, ClosesInWithoutOvershootAndStandsStillWithoutTime) {
    float velocity = 0.0f, value = 1000.0f;
    // With no time passed the value must come back unchanged, not as a division by zero.
    EXPECT_EQ(platform::SmoothDamp(value, 100.0f, velocity, 0.5f, 0.0f), 1000.0f);
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        value = platform::SmoothDamp(value, 100.0f, velocity, 0.5f, 0.02f);
        ASSERT_LE(value, previous) << "frame " << frame;
        ASSERT_GE(value, 100.0f) << "frame " << frame;
        previous = value;
        // Frame 24 is the 25th step of 0.02, so 0.5 seconds, the smoothing time itself, have
        // passed.
        if (frame == 24) {
            EXPECT_GT(value, 200.0f) << "half a second in, still on the way";
        }
    }
    EXPECT_NEAR(value, 100.0f, 0.01f);

    // From below, and with a big step that would jump past the target.
    velocity = 0.0f;
    EXPECT_LT(platform::SmoothDamp(0.0f, 10.0f, velocity, 0.5f, 0.02f), 10.0f);
    velocity = 500.0f;
    EXPECT_EQ(platform::SmoothDamp(9.0f, 10.0f, velocity, 0.1f, 0.3f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(LayerNames, KnowsTheBuiltInNamesAndTheOnesGiven) {
    EXPECT_EQ(platform::NameToLayer("Default"), 0);
    EXPECT_EQ(platform::NameToLayer("UI"), 5);
    EXPECT_EQ(platform::NameToLayer("Water"), 4);
    EXPECT_EQ(platform::NameToLayer("ui"), -1);
    EXPECT_EQ(platform::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(platform::LayerToName(5), "UI");
    EXPECT_EQ(platform::LayerToName(32), "");

    platform::SetLayerName(31, "Effects");
    EXPECT_EQ(platform::NameToLayer("Effects"), 31);
    // An empty name takes the entry back, which also leaves layer 31 unnamed for tests run later
    // in the process.
    platform::SetLayerName(31, "");
    EXPECT_EQ(platform::NameToLayer("Effects"), -1);

    // Capturing starts here so that the single line counted below can come only from the refused
    // index: 31 is accepted above, 32 is not.
    platform::LogCapture log;
    platform::SetLayerName(32, "Beyond");
    EXPECT_EQ(platform::NameToLayer("Beyond"), -1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
}
