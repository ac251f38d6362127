/*
 * Holds one process-wide clock that the frame loop advances through BeginFrame and the getters
 * read. During a fixed step, DeltaTime reports the fixed delta instead of the frame's.
 */
#include "platform/run/Time.h"

#include "platform/Log.h"

#include <algorithm>

namespace platform {
namespace {
struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    double scaledTime = 0.0;
    double realtime = 0.0;
    std::uint64_t frames = 0;
    bool inFixedStep = false;
};
Clock& TheClock() {
    static Clock clock;
    return clock;
}
}  // namespace

float Time::DeltaTime() {
    const Clock& clock = TheClock();
    return clock.inFixedStep ? kFixedDeltaTime : clock.delta;
}
float Time::UnscaledDeltaTime() {
    return TheClock().unscaledDelta;
}
float Time::TimeScale() {
    return TheClock().scale;
}
double Time::ScaledTime() {
    return TheClock().scaledTime;
}
double Time::RealtimeSinceStartup() {
    return TheClock().realtime;
}
std::uint64_t Time::FrameCount() {
    return TheClock().frames;
}

void Time::SetTimeScale(float scale) {
    // The negated test refuses NaN as well. An accepted scale affects delta from the next
    // BeginFrame on.
    if (!(scale >= 0.0f)) {
        Log::Warning("time scale {} refused: it must be 0 or more", scale);
        return;
    }
    TheClock().scale = scale;
}

void Time::BeginFrame(float unscaledDelta) {
    Clock& clock = TheClock();
    clock.unscaledDelta = std::max(unscaledDelta, 0.0f);
    // The cap comes before the scale: a 1 s frame at scale 0.5 gives a delta of 1/6 s, while
    // realtime still advances by the full second.
    clock.delta = std::min(clock.unscaledDelta, kMaximumDeltaTime) * clock.scale;
    clock.scaledTime += clock.delta;
    clock.realtime += clock.unscaledDelta;
    ++clock.frames;
}

void Time::SetInFixedStep(bool inFixedStep) {
    TheClock().inFixedStep = inFixedStep;
}

void Time::Reset() {
    TheClock() = Clock{};
}

}  // namespace platform
