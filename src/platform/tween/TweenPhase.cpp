/*
 * Advances the main tween manager by the scaled and unscaled deltas.
 */
#include "platform/tween/TweenPhase.h"

#include "platform/run/Time.h"
#include "platform/tween/Tweens.h"

namespace platform {

void RunTweenPhase(float delta) {
    Tweens::Main().Update(delta, Time::UnscaledDeltaTime());
}

}  // namespace platform
