/*
 * Keeps the fill amount within 0..1 and can size the widget's UiRect to its sprite, so that a 200
 * x 80 pixel sprite gives a size of 200 x 80.
 */
#include "platform/ui/Image.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace platform {

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (m_sprite.width <= 0 || m_sprite.height <= 0) return;
    GameObject& object = GetGameObject();
    UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) rect = &object.AddComponent<UiRect>();
    rect->m_size = {static_cast<float>(m_sprite.width), static_cast<float>(m_sprite.height)};
}

}  // namespace platform
