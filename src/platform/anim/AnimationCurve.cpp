/*
 * Evaluates a curve through timed keys as a piecewise cubic. The constructor puts the keys in time
 * order once, and evaluation relies on that order for its binary search and for treating the first
 * and last keys as the curve's ends.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : m_keys(std::move(keys)) {
    // The sort is stable, so keys with equal times keep their given order and make a step: just
    // before that time the curve nears the first one's value, after it it leaves from the last
    // one's.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The two returns above leave a time strictly inside the keys, so this first later key is
    // neither the first key nor the end, and the key before it exists.
    auto after = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                  [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& a = *(after - 1);
    const CurveKey& b = *after;
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    // Hermite weights for t in 0..1. Tangents are slopes per unit of time, hence the factor span.
    // With keys (0, 0) and (2, 10), flat tangents and time 0.5, t is 0.25, h01 is 0.15625 and the
    // result 1.5625.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::EndTime() const {
    return m_keys.empty() ? 0.0f : m_keys.back().time;
}

}  // namespace platform
