// Critically damped smoothing: a value follows a moving target without overshoot, reaching it in
// about smoothTime seconds. The caller keeps the velocity between frames.
#pragma once

namespace platform {

// The value after deltaTime seconds; velocity is read and updated. A smoothTime below 0.0001
// counts as 0.0001; a deltaTime of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace platform
