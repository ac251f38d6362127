// The timeline behind a Sequence: nested tweens and callbacks at times within one loop. Internal
// to the tween library.
#pragma once

#include "platform/tween/detail/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { m_ease = Ease::Linear; }

    // Places a tween (its delay and loops included) at time at; the sequence owns it from now on.
    void Add(float at, std::shared_ptr<TweenCore> tween);
    // A zero-length callback at time at.
    void AddCallback(float at, std::function<void()> callback);
    // Makes the sequence at least end long.
    void Extend(float end);
    // Shifts everything later by gap.
    void Prepend(float gap);

    float m_lastTweenStart = 0.0f;  // where Join places a tween

    bool HasTarget(const void* target) const override;
    void Kill() override;

protected:
    void Startup() override {}
    void RenderLoop(int loop, float position) override;
    void RewindValues() override;

private:
    struct Item {
        float start;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
        bool fired = false;  // callback: fired in the current loop
    };
    void Insert(Item item);
    // Brings every item to sequence position q (0..duration) within the current loop.
    void RenderAt(float q);
    float Position(int loop, float position) const;
    void RewindItems();

    std::vector<Item> m_items;  // by start time; equal starts in the order added
    float m_position = 0.0f;
};

}  // namespace platform::detail
