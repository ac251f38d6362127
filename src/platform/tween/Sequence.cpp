/*
 * Turns builder calls on a sequence handle into timed items on the SequenceCore behind it. Each of
 * these calls goes through Buildable first, and a refused call changes nothing but still returns
 * the handle, so a chain carries on. Append, Insert and Join differ only in the start time that
 * Add works out. Call order matters, because that time can come from the duration and last tween
 * start left by earlier calls.
 */
#include "platform/tween/Sequence.h"

#include "platform/Log.h"
#include "platform/tween/detail/SequenceCore.h"

namespace platform {
namespace {

// Times before the start, and NaN, count as 0.
float NonNegative(float seconds) {
    return seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

std::shared_ptr<detail::SequenceCore> Sequence::Buildable(const char* operation) const {
    // Null for an inert handle, which is then ignored without a warning.
    auto core = std::dynamic_pointer_cast<detail::SequenceCore>(Core());
    if (!core) return nullptr;
    // Elapsed time grows from the first Update on, even during a delay, so building closes there.
    if (core->m_parent || core->m_elapsed > 0.0 || core->Started()) {
        Log::Warning("Sequence: {} ignored, the sequence is {}", operation,
                     core->m_parent ? "inside another sequence" : "already playing");
        return nullptr;
    }
    return core;
}

Sequence& Sequence::Add(const char* operation, Place place, float at, Tween tween) {
    auto core = Buildable(operation);
    if (!core) return *this;
    auto child = tween.Core();
    // A sequence put into itself would own itself and never be freed.
    if (!child || child->m_parent || child == core || child->m_elapsed > 0.0 || child->Started()) {
        Log::Warning("Sequence: {} ignored, the tween is {}", operation,
                     !child            ? "not active"
                     : child->m_parent ? "already inside a sequence"
                     : child == core   ? "the sequence itself"
                                       : "already playing");
        return *this;
    }
    // The child's span is added to the sequence's duration, so the loop count must be finite
    // before core->Add.
    if (child->m_loops < 0) {
        Log::Warning("Sequence: {} of a tween looping forever; it plays once", operation);
        child->m_loops = 1;
    }
    // After appending 2 s and 1 s tweens without delay or loops, the end is 3 and the last start
    // 2, so Append places at 3 and Join at 2. Intervals and callbacks move the end but not the
    // last start.
    if (place == Place::End) at = core->m_duration;
    if (place == Place::WithLast) at = core->m_lastTweenStart;
    core->Add(NonNegative(at), std::move(child));
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    return Add("Append", Place::End, 0.0f, tween);
}

Sequence& Sequence::Insert(float at, Tween tween) {
    return Add("Insert", Place::At, at, tween);
}

Sequence& Sequence::Join(Tween tween) {
    return Add("Join", Place::WithLast, 0.0f, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto core = Buildable("AppendInterval"))
        core->Extend(core->m_duration + NonNegative(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto core = Buildable("PrependInterval")) core->Prepend(NonNegative(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback has no length, so a tween appended next starts at the same time.
    if (auto core = Buildable("AppendCallback"))
        core->AddCallback(core->m_duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto core = Buildable("InsertCallback"))
        core->AddCallback(NonNegative(at), std::move(callback));
    return *this;
}

float Sequence::Duration() const {
    auto core = Core();
    return core ? core->m_duration : 0.0f;
}

}  // namespace platform
