// Penner easing curves: each maps the elapsed fraction of a tween (0..1) to its eased progress.
#pragma once

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Overshoot of the back curves (about 10 % past the end for out-back).
inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress at fraction t. t is clamped to 0..1, and the ends map exactly to 0 and 1, so a
// tween lands on its end value; back and elastic curves leave 0..1 in between.
float Evaluate(Ease ease, float t);

}  // namespace platform
