/*
 * Darkens the Image on its own object in two steps: Awake sets it to clear black, so that the
 * colour tween begun in Start has a known starting point; without an Image both do nothing.
 */
#include "screens/SecPageMaskPop.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

void SecPageMaskPop::Register(platform::ComponentRegistry& registry) {
    registry.Add<SecPageMaskPop>("SecPageMaskPop");
}

void SecPageMaskPop::Awake() {
    if (auto* mask = GetGameObject().GetComponent<platform::Image>()) mask->m_color = {0, 0, 0, 0};
}

void SecPageMaskPop::Start() {
    if (auto* mask = GetGameObject().GetComponent<platform::Image>())
        platform::DOColor(*mask, {0, 0, 0, 0.7f}, 0.27f);
}
