/*
 * Plays a popup's closing animation and wires the buttons that trigger it. The page's fade and
 * shrink start together, the mask's fade follows when the shrink completes, and a separate timer
 * destroys the popup root.
 */
#include "screens/PageClose.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ClosePage(platform::Component& host, platform::GameObject& page, PageTexts texts) {
    for (platform::Image* image : page.GetComponentsInChildren<platform::Image>(true))
        platform::DOFade(*image, 0.0f, kPageFadeSeconds);
    for (platform::Text* text : page.GetComponentsInChildren<platform::Text>(true)) {
        if (texts == PageTexts::Destroy)
            platform::Destroy(*text);
        else
            platform::DOFade(*text, 0.0f, kPageFadeSeconds);
    }
    // A page without a parent still fades and shrinks, but no mask is cleared and nothing is
    // destroyed.
    platform::Transform* parent = page.GetTransform().Parent();
    platform::Ref<platform::GameObject> root = parent ? &parent->GetGameObject() : nullptr;
    platform::DOScale(page.GetTransform(), glm::vec3(0.5f, 0.5f, 0.0f), kPageFadeSeconds)
        .OnComplete([root] {
            if (!root) return;
            if (auto* mask = root->GetComponent<platform::Image>())
                platform::DOFade(*mask, 0.0f, kMaskClearSeconds);
        });
    // The delay matches the two stages: 0.17 s + 0.23 s = 0.4 s.
    host.Invoke("ClosePage", kPageDestroyDelay, [root] {
        if (root) platform::Destroy(*root);
    });
}

void OnButtonClick(platform::Component& host, void (*press)(platform::Component&)) {
    auto* button = host.GetGameObject().GetComponent<platform::Button>();
    if (!button) return;
    // Each call adds another listener, so wiring twice would run press twice.
    button->m_onClick.AddListener([self = platform::Ref<platform::Component>(host), press] {
        if (self) press(*self);
    });
}
