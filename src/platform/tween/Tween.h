// A weak handle to a running tween or sequence. Copies refer to the same tween; once the tween is
// killed (by Kill, by finishing, or with its sequence) every handle to it is inert: setters and
// controls do nothing and IsActive() answers false.
#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/detail/TweenCore.h"

#include <functional>
#include <memory>

namespace platform {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    // Not yet killed.
    bool IsActive() const;
    // Active and not paused (also while waiting for its delay).
    bool IsPlaying() const;
    // Inside a sequence, which controls it.
    bool IsNested() const;

    // Settings take effect when the tween starts playing; set them right after creating it.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count: number of plays (at least 1), -1 forever. Inside a sequence an endless tween plays
    // once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The key that Tweens::Pause(target) and Tweens::Kill(target) find this tween by.
    Tween& SetTarget(const void* target);
    // Advance on unscaled time (so it runs while the game's time scale is 0).
    Tween& SetUnscaled(bool unscaled = true);
    // The end value is an offset from the start value captured when the tween starts.
    Tween& SetRelative();
    // Runs once, after the last value is written; not when killed.
    Tween& OnComplete(std::function<void()> callback);
    // Runs after every value written.
    Tween& OnUpdate(std::function<void()> callback);

    // Controls of a top-level tween; a nested tween follows its sequence and ignores them.
    void Pause();
    void Play();
    // Stops where it is; no completion callback.
    void Kill();
    // Jumps to the end (of the current loop when looping forever), fires OnComplete, kills.
    void Complete();

    // Shared state, for the tween library itself.
    std::shared_ptr<detail::TweenCore> Core() const;

protected:
    std::shared_ptr<detail::TweenCore> Controllable(const char* operation) const;

    std::weak_ptr<detail::TweenCore> m_core;
};

}  // namespace platform
