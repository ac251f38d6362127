// Frame time as the frame loop sets it: scaled and unscaled delta, time scale, frame count.
#pragma once

#include <cstdint>

namespace platform {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A frame longer than this counts as this long (a stall must not run hundreds of steps).
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    // A due time this close counts as reached, so float frame deltas never slip a call or a
    // wait by a whole frame.
    static constexpr double kDueTolerance = 1e-5;

    // Seconds of the current frame, scaled; inside FixedUpdate and the physics step the fixed
    // delta. 0 at time scale 0.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static float TimeScale();
    // Negative values are refused with a warning.
    static void SetTimeScale(float scale);
    // Scaled seconds since the loop started.
    static double ScaledTime();
    // Unscaled seconds the loop has been fed; exact and repeatable in a headless run.
    static double RealtimeSinceStartup();
    // Frames begun so far; 1 during the first frame.
    static std::uint64_t FrameCount();

private:
    friend class FrameLoop;
    friend void ResetRuntime();
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inFixedStep);
    static void Reset();
};

}  // namespace platform
