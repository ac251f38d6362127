/*
 * Plays the whole life of a floating text as one sequence with overlapping tweens. startMove sets
 * the hidden state, places scale, rise and fades at fixed times, and ends with a callback that
 * removes the object. Without a Text on the object, the fades are left out and the rest still
 * runs.
 */
#include "effects/TextEffAnimation.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kPopIn = 0.2f;
constexpr float kFirstRise = 20.0f;
constexpr float kRise = 100.0f;
constexpr float kRiseTime = 0.8f;
constexpr float kFadeOutAt = 0.8f;
constexpr float kFadeOut = 0.2f;
// The fade-in's end on the 0..255 scale of colour bytes; on the 0..1 alpha scale the text is
// opaque almost at once, which is the look the effect has always had.
constexpr float kFadeInEnd = 255.0f;

}  // namespace

void TextEffAnimation::Register(platform::ComponentRegistry& registry) {
    registry.Add<TextEffAnimation>("TextEffAnimation");
}

void TextEffAnimation::startMove() {
    platform::Transform& t = GetTransform();
    platform::Text* text = GetGameObject().GetComponent<platform::Text>();
    t.SetLocalScale(glm::vec3(0.0f));
    if (text) text->m_color.a = 0.0f;
    // Both rises are measured from this one height. From 0, the object is at 20 after 0.2 s and at
    // 100 after 1 s.
    float startY = t.LocalPosition().y;

    auto linear = [](platform::Tween tween) { return tween.SetEase(platform::Ease::Linear); };
    platform::Sequence effect = platform::Tweens::Main().NewSequence();
    if (text) {
        effect.Insert(0, linear(platform::DOFade(*text, kFadeInEnd, kPopIn)));
        // The fade-out begins at 0.8 s and takes 0.2 s, so it ends together with the second rise
        // at 1 s.
        effect.Insert(kFadeOutAt, linear(platform::DOFade(*text, 0.0f, kFadeOut)));
    }
    effect.Insert(0, linear(platform::DOScale(t, 1.0f, kPopIn)));
    effect.Insert(0, linear(platform::DOLocalMoveY(t, startY + kFirstRise, kPopIn)));
    // It starts just as the first rise ends, so the two never drive the height at the same time.
    effect.Insert(kPopIn, linear(platform::DOLocalMoveY(t, startY + kRise, kRiseTime)));
    platform::Ref<platform::GameObject> self = GetGameObject();
    // The removal comes 0.1 s after the last tween ends. The object may have been destroyed by
    // then, so the callback holds a Ref and tests it first.
    effect.InsertCallback(kLifetime, [self] {
        if (!self) return;
        self->GetTransform().SetParent(nullptr, true);
        platform::Destroy(*self);
    });
}
