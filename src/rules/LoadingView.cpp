/*
 * Runs a one-shot fade of the overlay: it is switched on at full white, a tween takes its alpha to
 * zero, and the tween's completion switches it off again.
 */
#include "rules/LoadingView.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

void LoadingView::Register(platform::ComponentRegistry& registry) {
    registry.Add<LoadingView>("LoadingView");
}

void LoadingView::showView() {
    platform::GameObject& overlay = GetGameObject();
    auto* image = overlay.GetComponent<platform::Image>();
    if (!image) {
        platform::Log::Error("the loading overlay \"{}\" has no Image to fade", overlay.Name());
        return;
    }
    // A fade left running would go on lowering the alpha, and its completion could hide the
    // overlay in the middle of the new fade.
    platform::Tweens::Main().Kill(&overlay);
    overlay.SetActive(true);
    image->m_color = glm::vec4(1.0f);
    platform::DOFade(*image, 0.0f, 1.0f)
        .SetEase(platform::Ease::Linear)
        .OnComplete([target = platform::Ref<platform::GameObject>(overlay)] {
            // The overlay may be destroyed during the second the fade lasts, so the reference is
            // tested first.
            if (target) target->SetActive(false);
        });
}
