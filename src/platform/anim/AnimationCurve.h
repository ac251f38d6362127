// A curve of keys with tangents (cubic Hermite between keys) that components read a value from
// at a time: a flash's strength over its life, say. Outside the keys it holds the end values.
#pragma once

#include <vector>

namespace platform {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
    bool operator==(const CurveKey&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // 0 without keys.
    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return m_keys; }
    // The last key's time; 0 without keys.
    float EndTime() const;

private:
    std::vector<CurveKey> m_keys;
};

}  // namespace platform
