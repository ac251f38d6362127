/*
 * Turns linear progress from 0 to 1 into eased progress. Evaluate settles the ends itself and
 * hands the values between them to the chosen curve. Most curves come from an in-curve passed to
 * Out or InOut, while a few have a direct formula. The functions keep no state, and the back and
 * elastic curves leave the range 0 to 1 on their way.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is defined by its in-curve; out and in-out are built from it.
float Out(float (*in)(float), float t) {
    // Turns the in-curve by half a turn about the middle: for InQuad at 0.25, 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1.0f - in(1.0f - t);
}
float InOut(float (*in)(float), float t) {
    // Each half runs the in-curve at double speed and half height. InQuad gives 0.125 at 0.25 and
    // 0.875 at 0.75; the halves meet at 0.5 because the in-curve reaches 1 at its end.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The formula would give 2^-10, about 0.001, at 0, so that end is set apart.
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float InCirc(float t) {
    // fmax keeps the root's argument from going negative, which would give NaN.
    return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
}
float InBack(float t) {
    // With a positive overshoot s this is negative while t < s / (s + 1), which makes the dip
    // below 0; at 1 the bracket is (s + 1) - s = 1.
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}
float InBackInOut(float t) {
    // The in-out back curve uses a larger overshoot so each half overshoots like the single curve.
    constexpr float s = kBackOvershoot * 1.525f;
    return t * t * ((s + 1.0f) * t - s);
}
float InElasticWithPeriod(float t, float period) {
    if (t <= 0.0f) return 0.0f;
    float shift = period / 4.0f;
    // The quarter-period shift puts the sine at -1 when t is 1, so the curve ends at exactly 1 in
    // theory. Going back from there, the swing halves with every 0.1 of t.
    return -std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - shift) * 2.0f * kPi / period);
}
float InElastic(float t) {
    return InElasticWithPeriod(t, 0.3f);
}
// InOut runs this at double speed, so the period of 0.45 lasts 0.225 of the whole ease.
float InElasticInOut(float t) {
    return InElasticWithPeriod(t, 0.45f);
}
// Four parabolas that touch 1 where they join. As n is d squared, the first reaches 1 at t = 1/d;
// the later ones are centred on their low points, 0.75, 0.9375 and 0.984375. At t = 0.5 the second
// applies: 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
// Bounce is defined by its out-curve, so here the in-curve is the mirrored one.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // Exact ends hide rounding in the curves, so a finished ease lands on 1 and the helpers get t
    // strictly between 0 and 1.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            // Equals Out(InSine, t), since 1 - (1 - cos((1 - t) * pi / 2)) is sin(t * pi / 2).
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(InQuint, t);
        case Ease::InOutQuint:
            return InOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBackInOut, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElasticInOut, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    // Reached when ease holds none of the listed values; it then acts as Linear.
    return t;
}

}  // namespace platform
