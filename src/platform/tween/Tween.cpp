/*
 * Gives handles guarded access to a tween core that they hold only weakly. Core() filters out dead
 * tweens, and Controllable() also turns away nested ones with a warning. Settings and controls use
 * the stricter check, while the two callbacks use Core() and so can still be set on a tween inside
 * a sequence.
 */
#include "platform/tween/Tween.h"

#include "platform/Log.h"

#include <algorithm>

namespace platform {

std::shared_ptr<detail::TweenCore> Tween::Core() const {
    auto core = m_core.lock();
    // A killed core can stay in the manager until its next sweep, so a successful lock alone does
    // not mean the tween is active.
    return core && !core->m_killed ? core : nullptr;
}

std::shared_ptr<detail::TweenCore> Tween::Controllable(const char* operation) const {
    auto core = Core();
    if (core && core->m_parent) {
        Log::Warning("Tween: {} ignored, the tween is inside a sequence", operation);
        return nullptr;
    }
    return core;
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    auto core = Core();
    return core && core->m_playing;
}

bool Tween::IsNested() const {
    auto core = Core();
    return core && core->m_parent;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Controllable("SetEase")) core->m_ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Controllable("SetDelay")) core->m_delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto core = Controllable("SetLoops")) {
        // Counts of -5, 0 and 3 become -1, 1 and 3.
        core->m_loops = count < 0 ? -1 : std::max(count, 1);
        core->m_loopType = type;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto core = Controllable("SetTarget")) core->m_target = target;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto core = Controllable("SetUnscaled")) core->m_unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative() {
    auto core = Controllable("SetRelative");
    if (core && !core->SetRelative()) Log::Warning("Tween: SetRelative ignored on a sequence");
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Core()) core->m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Core()) core->m_onUpdate = std::move(callback);
    return *this;
}

void Tween::Pause() {
    // The manager skips a paused tween without adding to its elapsed time, so Play resumes where
    // it stopped.
    if (auto core = Controllable("Pause")) core->m_playing = false;
}

void Tween::Play() {
    if (auto core = Controllable("Play")) core->m_playing = true;
}

void Tween::Kill() {
    if (auto core = Controllable("Kill")) core->Kill();
}

void Tween::Complete() {
    auto core = Controllable("Complete");
    if (!core) return;
    // Must come before Kill, as it renders the end and fires OnComplete. The local shared pointer
    // keeps the core alive while callbacks run.
    core->CompleteNow();
    core->Kill();
}

}  // namespace platform
