/*
 * Plays a popup's opening: Awake puts the body at scale 0 and its mask at alpha 0, and Start runs
 * one sequence from that state. With no body set, neither does anything.
 */
#include "screens/SecPagePop.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace {

// Null when the body has no parent or the parent carries no Image; both callers then animate the
// body alone.
platform::Image* MaskOf(platform::GameObject& body) {
    platform::Transform* parent = body.GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<platform::Image>() : nullptr;
}

}  // namespace

void SecPagePop::Register(platform::ComponentRegistry& registry) {
    registry.Add<SecPagePop>("SecPagePop", {platform::Field("SecPage", &SecPagePop::SecPage)});
}

void SecPagePop::Awake() {
    if (!SecPage) return;
    SecPage->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (platform::Image* mask = MaskOf(*SecPage)) mask->m_color.a = 0.0f;
}

void SecPagePop::Start() {
    if (!SecPage) return;
    platform::Transform& body = SecPage->GetTransform();
    auto grow = platform::Tweens::Main().NewSequence();
    grow.Append(platform::DOScale(body, 1.1f, 0.17f)).Append(platform::DOScale(body, 1.0f, 0.1f));
    // Inserted at time 0, the fade runs beside the scaling and ends at 0.23 s, inside the 0.27 s
    // the two scale steps take.
    if (platform::Image* mask = MaskOf(*SecPage))
        grow.Insert(0, platform::DOFade(*mask, 0.7f, 0.23f));
}
