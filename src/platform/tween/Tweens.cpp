#include "platform/tween/Tweens.h"

#include "platform/tween/detail/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Frame deltas summed in floating point fall a hair short of round times (fifty frames of 0.02 s
// make 0.99999998 s); at microsecond resolution a 1 s tween ends on the fiftieth frame and a
// callback at 0.5 s fires on the twenty-fifth.
double ToMicroseconds(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}

}  // namespace

Tweens::~Tweens() {
    KillAll();
}

Tweens& Tweens::Main() {
    static Tweens tweens;
    return tweens;
}

Sequence Tweens::NewSequence() {
    return Sequence(Add(std::make_shared<detail::SequenceCore>()).Core());
}

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> tween) {
    Tween handle(tween);
    m_tweens.push_back(std::move(tween));
    return handle;
}

void Tweens::Update(float dt, float unscaledDt) {
    // Pointers, not references into the vector: callbacks may create tweens and grow it. Nothing
    // leaves the vector before the sweep below.
    std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* tween = m_tweens[i].get();
        if (tween->m_killed || tween->m_parent || !tween->m_playing) continue;
        float step = tween->m_unscaled ? unscaledDt : dt;
        if (!(step > 0.0f) || !std::isfinite(step)) continue;
        tween->m_elapsed += step;
        tween->Render(std::min(ToMicroseconds(tween->m_elapsed), tween->Span()));
        if (tween->Finished()) tween->Kill();
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->m_killed || tween->m_parent; });
}

template <class Fn>
int Tweens::ForTarget(const void* target, Fn fn) {
    int reached = 0;
    if (!target) return reached;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        detail::TweenCore* tween = m_tweens[i].get();
        if (tween->m_killed || tween->m_parent || !tween->HasTarget(target)) continue;
        fn(*tween);
        ++reached;
    }
    return reached;
}

int Tweens::Pause(const void* target) {
    return ForTarget(target, [](detail::TweenCore& tween) { tween.m_playing = false; });
}

int Tweens::Play(const void* target) {
    return ForTarget(target, [](detail::TweenCore& tween) { tween.m_playing = true; });
}

int Tweens::Kill(const void* target) {
    return ForTarget(target, [](detail::TweenCore& tween) { tween.Kill(); });
}

void Tweens::KillAll() {
    for (auto& tween : m_tweens)
        if (!tween->m_parent) tween->Kill();
}

std::size_t Tweens::ActiveCount() const {
    return std::count_if(m_tweens.begin(), m_tweens.end(),
                         [](const auto& tween) { return !tween->m_killed && !tween->m_parent; });
}

}  // namespace platform
