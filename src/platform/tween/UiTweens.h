// Shortcut tweens for UI colours and fills: on the widgets, and over a getter and a setter for
// anything else with a colour. A colour type C has float channels r, g, b, a on the 0..1 scale
// (glm::vec4 qualifies).
#pragma once

#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <functional>
#include <utility>

namespace platform {

// Fades the alpha towards end, keeping red, green and blue as they are at each step. Alpha is
// clamped to 0..1, so an end above 1 saturates almost at once.
template <class C>
Tween DOFade(std::function<C()> get, std::function<void(const C&)> set, float end, float duration,
             const void* target = nullptr, Tweens& tweens = Tweens::Main()) {
    auto alpha = [get] { return static_cast<float>(get().a); };
    auto setAlpha = [get = std::move(get), set = std::move(set)](float a) {
        C c = get();
        c.a = std::clamp(a, 0.0f, 1.0f);
        set(c);
    };
    return tweens.To(std::move(alpha), std::move(setAlpha), end, duration).SetTarget(target);
}

// Moves every channel, alpha included, towards end.
template <class C>
Tween DOColor(std::function<C()> get, std::function<void(const C&)> set, const C& end,
              float duration, const void* target = nullptr, Tweens& tweens = Tweens::Main()) {
    return tweens.To(std::move(get), std::move(set), end, duration).SetTarget(target);
}

// Fill amount of an image, clamped to 0..1.
Tween DOFillAmount(std::function<float()> get, std::function<void(float)> set, float end,
                   float duration, const void* target = nullptr, Tweens& tweens = Tweens::Main());

// On widgets. Each tween's target is the widget's GameObject; once the widget is destroyed the
// tween stops quietly at its next step.
Tween DOFade(Graphic& graphic, float end, float duration, Tweens& tweens = Tweens::Main());
Tween DOColor(Graphic& graphic, const glm::vec4& end, float duration,
              Tweens& tweens = Tweens::Main());
Tween DOFillAmount(Image& image, float end, float duration, Tweens& tweens = Tweens::Main());

}  // namespace platform
