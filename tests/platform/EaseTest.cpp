/*
 * Checks the easing curves as pure functions from t to a value, without a frame loop. A table pins
 * single points of the curves, and three further tests hold rules over ranges of t: exact ends
 * with clamping outside 0 to 1, the overshoot of the back curves, and no jumps. AllEases() feeds
 * the tests that must cover the whole enum.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Ease;
using platform::Evaluate;

namespace {

struct Point {
    Ease ease;
    float t;
    float expected;
};

// Closed forms evaluated by hand at quarter points.
const std::vector<Point> kPoints = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.25f, 0.0761205f},
    {Ease::OutSine, 0.25f, 0.3826834f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::InQuad, 0.25f, 0.0625f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InCubic, 0.25f, 0.015625f},
    {Ease::OutCubic, 0.25f, 0.578125f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.25f, 0.00390625f},
    {Ease::OutQuart, 0.25f, 0.68359375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.25f, 0.0009765625f},
    {Ease::OutQuint, 0.25f, 0.7626953125f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.25f, 0.0055243f},
    {Ease::OutExpo, 0.25f, 0.8232233f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::InCirc, 0.25f, 0.0317542f},
    {Ease::OutCirc, 0.25f, 0.6614378f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.25f, -0.0641366f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.25f, 0.8174097f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::InElastic, 0.25f, -0.0055243f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.25f, 0.9116117f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.25f, 0.02734375f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.25f, 0.47265625f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// Walks the enum by number, so it relies on the values being contiguous with Linear first and
// InOutBounce last. A curve added after InOutBounce would be left out until the bound is moved.
std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e)
        eases.push_back(Ease(e));
    return eases;
}

}  // namespace

TEST(Ease, MatchesClosedFormsAtQuarterPoints) {
    for (const Point& p : kPoints)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 2e-6f)
            << "ease " << int(p.ease) << " t " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndInOutCrossesHalfway) {
    for (Ease ease : AllEases()) {
        // Compared exactly, which a formula alone may not meet: 2^(10t - 10), which fits the
        // InExpo points, gives about 0.00098 at t = 0 and not 0.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << int(ease);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << int(ease);
        // Times outside 0 to 1 are held at the ends, so a late t gives the end value.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << int(ease);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << int(ease);
    }
    for (Ease ease :
         {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f) << int(ease);
}

TEST(Ease, BackOvershootsByTenPercent) {
    float highest = 0.0f;
    float lowest = 0.0f;
    // The peak does not fall on a quarter point (OutBack is 1.0877 at 0.5), so it is searched for
    // in steps of 0.0001.
    for (int i = 0; i <= 10000; ++i) {
        highest = std::max(highest, Evaluate(Ease::OutBack, i / 10000.0f));
        lowest = std::min(lowest, Evaluate(Ease::InBack, i / 10000.0f));
    }
    EXPECT_NEAR(highest, 1.1f, 1e-4f);
    EXPECT_NEAR(lowest, -0.1f, 1e-4f);
}

TEST(Ease, CurvesHaveNoJumps) {
    // The piecewise curves (bounce, the in-out halves) must join up; circ is steepest, at its ends.
    for (Ease ease : AllEases()) {
        float previous = 0.0f;
        for (int i = 1; i <= 2000; ++i) {
            float value = Evaluate(ease, i / 2000.0f);
            // The limit fits the steepest step: a circular start rises by sqrt(2t - t²), about
            // 0.032 at t = 0.0005. A lower limit or fewer samples would fail on a correct curve.
            // ASSERT ends the test at the first jump instead of reporting up to 2000 of them.
            ASSERT_LT(std::fabs(value - previous), 0.05f) << int(ease) << " at " << i / 2000.0f;
            previous = value;
        }
    }
}
