// A weak handle to a sequence: a timeline of tweens and callbacks played as one tween. Build it
// in the frame it is created, before it starts playing; it owns the tweens put into it.
#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace platform {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // At the current end.
    Sequence& Append(Tween tween);
    // At an absolute time; may overlap other items or make the sequence longer.
    Sequence& Insert(float at, Tween tween);
    // At the same time as the tween appended, inserted or joined last.
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    // One loop, delay and loops left out.
    float Duration() const;

private:
    // The sequence's core when it may still be built, with the reason logged when not.
    std::shared_ptr<detail::SequenceCore> Buildable(const char* operation) const;
    enum class Place { At, End, WithLast };
    Sequence& Add(const char* operation, Place place, float at, Tween tween);
};

}  // namespace platform
