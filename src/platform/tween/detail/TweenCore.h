// The state a tween or a sequence keeps between frames. Internal to the tween library: game code
// holds the weak handles of Tween.h and Sequence.h instead.
#pragma once

#include "platform/tween/Ease.h"

#include <functional>

namespace platform {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // odd loops play backwards
};

namespace detail {

class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings; change them before the tween starts playing.
    float m_delay = 0.0f;
    float m_duration = 0.0f;  // of one loop
    int m_loops = 1;          // -1: forever
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = Ease::OutQuad;
    const void* m_target = nullptr;
    bool m_unscaled = false;
    std::function<void()> m_onComplete;
    std::function<void()> m_onUpdate;
    // Whether what the tween writes to still exists; empty means always. A tween whose link is
    // gone is killed quietly, without its completion callback.
    std::function<bool()> m_alive;

    bool m_playing = true;
    bool m_killed = false;
    SequenceCore* m_parent = nullptr;  // the sequence that owns this tween, if nested
    double m_elapsed = 0.0;            // time played as a top-level tween, delay included

    // Delay plus every loop; infinite for endless loops of a non-empty tween.
    double Span() const;
    bool Started() const { return m_started; }
    bool Finished() const { return m_completeFired; }

    // Brings the tween to local time t (0..Span): captures start values on the first call past
    // the delay, writes the value, then fires OnUpdate and, on reaching the end, OnComplete.
    void Render(double t);
    // Jumps to the end (of the current loop when looping forever) and fires OnComplete.
    void CompleteNow();
    // Back to the values of its start, to play again from there (a restarting parent sequence).
    void Rewind();
    // Whether this tween or one nested in it animates target.
    virtual bool HasTarget(const void* target) const { return m_target == target; }
    virtual void Kill() { m_killed = true; }
    // Makes the end value relative to the start value; false where that means nothing.
    virtual bool SetRelative() { return false; }
    // The last time handed to Render, or -1 before the first.
    double Rendered() const { return m_rendered; }

protected:
    // Captures start values.
    virtual void Startup() = 0;
    // Writes the state at position (0..duration) within loop number loop.
    virtual void RenderLoop(int loop, float position) = 0;
    // Writes the values the tween had when it started.
    virtual void RewindValues() { RenderLoop(0, 0.0f); }
    // Fraction of the loop for a position, mirrored on the backward loops of a yoyo.
    float LoopFraction(int loop, float position) const;
    int LastLoop() const { return m_loops > 0 ? m_loops - 1 : 0; }

    int m_loop = 0;

private:
    bool Alive();
    void FireEnd();

    bool m_started = false;
    bool m_completeFired = false;
    double m_rendered = -1.0;
};

}  // namespace detail
}  // namespace platform
