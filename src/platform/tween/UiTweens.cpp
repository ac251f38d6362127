#include "platform/tween/UiTweens.h"

namespace platform {

Tween DOFillAmount(std::function<float()> get, std::function<void(float)> set, float end,
                   float duration, const void* target, Tweens& tweens) {
    auto clamped = [set = std::move(set)](float v) { set(std::clamp(v, 0.0f, 1.0f)); };
    return tweens.To(std::move(get), std::move(clamped), end, duration).SetTarget(target);
}

}  // namespace platform
