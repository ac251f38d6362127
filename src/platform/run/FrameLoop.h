// The frame loop: one Tick runs one frame of the running scene; the order is in FrameLoop.cpp.
#pragma once

#include <functional>

namespace platform {

class InputSource;

// Layers plug in here without the loop knowing them; an empty hook is skipped.
struct FrameHooks {
    std::function<void(float step)> physicsStep;  // once per fixed step, after FixedUpdate
    std::function<void()> deliverTriggers;        // after each physics step
    std::function<void(float delta)> tweens;      // scaled delta, 0 at time scale 0
    std::function<void()> render;                 // last; null when headless
};

class FrameLoop {
public:
    // input: polled at the start of each frame; not owned, must outlive the loop (null: none).
    // A new loop starts the clock (Time) from zero.
    explicit FrameLoop(InputSource* input = nullptr);

    FrameHooks& Hooks() { return m_hooks; }
    // Runs one frame that lasted `unscaledDelta` seconds.
    void Tick(float unscaledDelta);

private:
    void RunFixedSteps();

    InputSource* m_input;
    FrameHooks m_hooks;
    double m_fixedAccumulator = 0.0;
};

}  // namespace platform
