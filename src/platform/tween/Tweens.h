// The tween manager: creates tweens and sequences and advances them once per frame, in the frame
// loop's tween phase (after Update and the delayed calls, before LateUpdate). Main thread only.
#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/detail/ValueTween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    // Kills every tween; handles become inert.
    ~Tweens();

    // The game's manager, advanced by the frame loop; shortcuts create their tweens here unless
    // given another.
    static Tweens& Main();

    // A tween of the value behind get/set towards end over duration seconds, eased out-quad by
    // default. It starts playing at the next Update and reads its start value then (or after its
    // delay, or when a sequence reaches it). The manager owns it.
    template <class T, class Get, class Set>
    Tween To(Get&& get, Set&& set, const T& end, float duration) {
        return Add(std::make_shared<detail::ValueTween<T>>(std::forward<Get>(get),
                                                           std::forward<Set>(set), end, duration));
    }
    // An empty sequence, eased linearly by default, playing from the next Update.
    Sequence NewSequence();
    // Takes ownership of a tween built by a shortcut and starts it playing.
    Tween Add(std::shared_ptr<detail::TweenCore> tween);

    // Advances every playing top-level tween by dt (scaled time) or unscaledDt (tweens set
    // unscaled). Tweens created meanwhile start at the next call; finished ones are killed.
    void Update(float dt, float unscaledDt);

    // Every top-level tween whose target, or the target of a tween nested in it, is target (for
    // the shortcuts, a GameObject*). Return how many top-level tweens they reached.
    int Pause(const void* target);
    int Play(const void* target);
    int Kill(const void* target);
    void KillAll();
    // Top-level tweens not yet killed.
    std::size_t ActiveCount() const;

private:
    template <class Fn>
    int ForTarget(const void* target, Fn fn);

    std::vector<std::shared_ptr<detail::TweenCore>> m_tweens;
};

}  // namespace platform
