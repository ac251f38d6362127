// A tween manager of the test's own and three floats to tween, for the tween and sequence tests.
#pragma once

#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace tweentest {

struct FloatTweens : ::testing::Test {
    platform::Tweens tweens;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // A tween of value, with the default ease.
    platform::Tween To(float& value, float end, float duration) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end,
                         duration);
    }
    // Frames of `step` seconds until `seconds` have passed.
    void Advance(float seconds, float step) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step)
            tweens.Update(step, step);
    }
};

}  // namespace tweentest
