// A tween of one value read through a getter and written through a setter. Internal to the tween
// library; Tweens::To creates them.
#pragma once

#include "platform/tween/detail/TweenCore.h"

#include <functional>
#include <utility>

namespace platform {

// Straight interpolation between two values; a value type without these operators provides its
// own Interpolate beside it (found by argument-dependent lookup).
template <class T>
T Interpolate(const T& from, const T& to, float tau) {
    return from + (to - from) * tau;
}

namespace detail {

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // The value at eased progress tau, for values that do not move in a straight line.
    using Path = std::function<T(const T& from, const T& to, float tau)>;
    // The end actually played, from the start value and the end value given.
    using ResolveEnd = std::function<T(const T& from, const T& to)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : m_get(std::move(get)), m_set(std::move(set)), m_end(std::move(end)) {
        m_duration = duration > 0.0f ? duration : 0.0f;  // NaN too
    }

    Path m_path;
    ResolveEnd m_resolveEnd;

    bool SetRelative() override {
        m_relative = true;
        return true;
    }

protected:
    void Startup() override {
        m_from = m_get();
        m_to = m_relative ? m_from + m_end : m_end;
        if (m_resolveEnd) m_to = m_resolveEnd(m_from, m_to);
    }

    void RenderLoop(int loop, float position) override {
        m_loop = loop;
        float tau = Evaluate(m_ease, LoopFraction(loop, position));
        if (m_path)
            m_set(m_path(m_from, m_to, tau));
        else
            m_set(Interpolate(m_from, m_to, tau));
    }

private:
    Getter m_get;
    Setter m_set;
    T m_end;
    bool m_relative = false;
    T m_from{};
    T m_to{};
};

}  // namespace detail
}  // namespace platform
