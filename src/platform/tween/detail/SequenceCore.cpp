#include "platform/tween/detail/SequenceCore.h"

#include <algorithm>

namespace platform::detail {

void SequenceCore::Insert(Item item) {
    auto at = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                               [](float start, const Item& i) { return start < i.start; });
    m_items.insert(at, std::move(item));
}

void SequenceCore::Add(float at, std::shared_ptr<TweenCore> tween) {
    tween->m_parent = this;
    Extend(at + static_cast<float>(tween->Span()));
    m_lastTweenStart = at;
    Insert({at, std::move(tween), {}});
}

void SequenceCore::AddCallback(float at, std::function<void()> callback) {
    Extend(at);
    Insert({at, nullptr, std::move(callback)});
}

void SequenceCore::Extend(float end) {
    m_duration = std::max(m_duration, end);
}

void SequenceCore::Prepend(float gap) {
    for (Item& item : m_items)
        item.start += gap;
    m_lastTweenStart += gap;
    m_duration += gap;
}

float SequenceCore::Position(int loop, float position) const {
    float f = LoopFraction(loop, position);
    if (m_ease == Ease::Linear) return f * m_duration;
    return Evaluate(m_ease, f) * m_duration;
}

void SequenceCore::RenderLoop(int loop, float position) {
    if (loop < m_loop) {
        RewindItems();
        m_loop = 0;
    }
    // Finish each loop before starting the next, so the time past the loop's end carries over
    // and every callback fires once per loop.
    while (m_loop < loop) {
        RenderAt(Position(m_loop, m_duration));
        if (m_killed) return;
        ++m_loop;
        for (Item& item : m_items)
            item.fired = false;
        if (m_loopType == LoopType::Restart) RewindItems();
    }
    RenderAt(Position(loop, position));
}

void SequenceCore::RenderAt(float q) {
    bool forward = q >= m_position;
    bool forwardLoop = !(m_loopType == LoopType::Yoyo && m_loop % 2 == 1);
    m_position = q;
    auto visit = [&](Item& item) {
        if (item.tween) {
            TweenCore& tween = *item.tween;
            if (tween.m_killed) return;
            double local = double(q) - item.start;
            // Not yet reached in this loop: a tween rewound at a restart already holds its start
            // values, and rendering it now would write them over the earlier items'.
            if (local < 0.0 && (!tween.Started() || tween.Rendered() < 0.0)) return;
            local = std::clamp(local, 0.0, tween.Span());
            if (local != tween.Rendered()) tween.Render(local);
        } else if (!item.fired && (forwardLoop ? q >= item.start : q <= item.start)) {
            item.fired = true;
            item.callback();
        }
    };
    // Later items win where they overlap on one value going forward, earlier ones going back.
    if (forward) {
        for (size_t i = 0; i < m_items.size() && !m_killed; ++i)
            visit(m_items[i]);
    } else {
        for (size_t i = m_items.size(); i-- > 0 && !m_killed;)
            visit(m_items[i]);
    }
}

void SequenceCore::RewindItems() {
    for (size_t i = m_items.size(); i-- > 0;) {
        Item& item = m_items[i];
        item.fired = false;
        if (item.tween) item.tween->Rewind();
    }
    m_position = 0.0f;
}

void SequenceCore::RewindValues() {
    RewindItems();
}

bool SequenceCore::HasTarget(const void* target) const {
    if (m_target == target) return true;
    return std::any_of(m_items.begin(), m_items.end(), [&](const Item& item) {
        return item.tween && item.tween->HasTarget(target);
    });
}

void SequenceCore::Kill() {
    TweenCore::Kill();
    for (Item& item : m_items)
        if (item.tween) item.tween->Kill();
}

}  // namespace platform::detail
