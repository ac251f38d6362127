/*
 * Turns a local time, delay included, into a loop number and a position in that loop, which the
 * subclass's RenderLoop writes. Render and CompleteNow capture the start values through Startup on
 * first use. Both test m_killed again before each later callback, as the step before may have
 * killed the tween.
 */
#include "platform/tween/detail/TweenCore.h"

#include <cmath>
#include <limits>

namespace platform::detail {

double TweenCore::Span() const {
    if (m_duration <= 0.0f) return m_delay;
    if (m_loops < 0) return std::numeric_limits<double>::infinity();
    return m_delay + double(m_duration) * m_loops;
}

float TweenCore::LoopFraction(int loop, float position) const {
    float f = m_duration > 0.0f ? position / m_duration : 1.0f;
    return m_loopType == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - f : f;
}

bool TweenCore::Alive() {
    if (!m_alive || m_alive()) return true;
    Kill();
    return false;
}

void TweenCore::Render(double t) {
    if (!Alive()) return;
    m_rendered = t;
    double e = t - m_delay;
    if (e < 0.0) {
        if (!m_started) return;
        e = 0.0;
    }
    if (!m_started) {
        m_started = true;
        Startup();
    }
    int loop = LastLoop();
    float position = 0.0f;
    if (m_duration > 0.0f) {
        double d = m_duration;
        // The end is held on the last loop at full duration. With 2 loops of 1 s, flooring e = 2
        // would give loop 2 at position 0 instead of loop 1 at position 1.
        if (m_loops >= 0 && e >= d * m_loops) {
            position = m_duration;
        } else {
            loop = static_cast<int>(std::floor(e / d));
            position = static_cast<float>(e - loop * d);
        }
    }
    RenderLoop(loop, position);
    if (m_killed) return;
    if (m_onUpdate) m_onUpdate();
    if (m_killed) return;
    // Rendering a time before the end arms completion again, so reaching the end a second time
    // fires it again.
    if (t >= Span())
        FireEnd();
    else
        m_completeFired = false;
}

void TweenCore::CompleteNow() {
    if (m_killed) return;
    if (m_loops >= 0 || m_duration <= 0.0f) {
        Render(Span());
        return;
    }
    if (!Alive()) return;
    if (!m_started) {
        m_started = true;
        Startup();
    }
    RenderLoop(m_loop, m_duration);
    if (m_killed) return;
    if (m_onUpdate) m_onUpdate();
    if (!m_killed) FireEnd();
}

void TweenCore::FireEnd() {
    if (m_completeFired) return;
    m_completeFired = true;
    if (m_onComplete) m_onComplete();
}

void TweenCore::Rewind() {
    if (m_started && !m_killed && Alive()) RewindValues();
    // m_started stays set, so a replay uses the start values captured first.
    m_loop = 0;
    m_completeFired = false;
    m_rendered = -1.0;
}

}  // namespace platform::detail
