// The frame loop's tween phase: FrameLoop::Hooks().tweens = platform::RunTweenPhase.
#pragma once

namespace platform {

// Advances Tweens::Main() by the frame's scaled delta and, for unscaled tweens, Time's unscaled
// delta.
void RunTweenPhase(float delta);

}  // namespace platform
