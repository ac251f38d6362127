/*
 * Builds the widget tweens on top of the getter-and-setter versions. Each widget overload passes
 * closures over a plain pointer and a null target; OnWidget then gives the returned tween its life
 * check and its GameObject target.
 */
#include "platform/tween/UiTweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

Tween DOFillAmount(std::function<float()> get, std::function<void(float)> set, float end,
                   float duration, const void* target, Tweens& tweens) {
    // Back and elastic easing can leave the range between start and end, so a fill heading for 1
    // may briefly pass it; the setter still gets at most 1.
    auto clamped = [set = std::move(set)](float v) { set(std::clamp(v, 0.0f, 1.0f)); };
    return tweens.To(std::move(get), std::move(clamped), end, duration).SetTarget(target);
}

namespace {

// Ties a widget tween to the widget's life and tags it with the widget's object.
template <class W>
Tween OnWidget(W& widget, Tween tween) {
    // Set right after creation, so the check is in place before the manager's next Update runs the
    // closures.
    if (auto core = tween.Core())
        core->m_alive = [ref = Ref<W>(widget)] { return static_cast<bool>(ref); };
    return tween.SetTarget(&widget.GetGameObject());
}

}  // namespace

Tween DOFade(Graphic& graphic, float end, float duration, Tweens& tweens) {
    Graphic* g = &graphic;
    return OnWidget(graphic, DOFade<glm::vec4>([g] { return g->m_color; },
                                               [g](const glm::vec4& c) { g->m_color = c; }, end,
                                               duration, nullptr, tweens));
}

Tween DOColor(Graphic& graphic, const glm::vec4& end, float duration, Tweens& tweens) {
    Graphic* g = &graphic;
    return OnWidget(graphic, DOColor<glm::vec4>([g] { return g->m_color; },
                                                [g](const glm::vec4& c) { g->m_color = c; }, end,
                                                duration, nullptr, tweens));
}

Tween DOFillAmount(Image& image, float end, float duration, Tweens& tweens) {
    Image* i = &image;
    // The inner call picks the overload above, which does the clamping.
    return OnWidget(
        image, DOFillAmount([i] { return i->GetFillAmount(); },
                            [i](float f) { i->SetFillAmount(f); }, end, duration, nullptr, tweens));
}

}  // namespace platform
