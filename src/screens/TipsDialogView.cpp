/*
 * Builds tips from templates and runs the rest of their life in one tween sequence. The two show
 * functions differ only in template, position and variant and share MakeTip, which fills in the
 * text and m_ind. Start reads m_ind to choose the motion, so it must be set by the time Start
 * runs.
 */
#include "screens/TipsDialogView.h"

#include "engine/loading/ResourcesLoad.h"
#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Text.h"

namespace {

TipsDialogView* MakeTip(const char* path, const std::string& txt, platform::Transform& tran,
                        glm::vec3 position, int ind) {
    auto source = ResourcesLoad::Load<platform::GameObject>(path);
    if (!source) {
        platform::Log::Warning("tip template \"{}\" not found", path);
        return nullptr;
    }
    platform::GameObject& tip = platform::Instantiate(*source, &tran);
    // Position and scale are local, so they are relative to tran and replace whatever the template
    // had.
    tip.GetTransform().SetLocalPosition(position);
    tip.GetTransform().SetLocalScale(glm::vec3(1.0f));
    auto* view = tip.GetComponent<TipsDialogView>();
    if (!view) return nullptr;
    if (view->m_Content) view->m_Content->m_text = txt;
    view->m_ind = ind;
    return view;
}

}  // namespace

void TipsDialogView::Register(platform::ComponentRegistry& registry) {
    registry.Add<TipsDialogView>("TipsDialogView",
                                 {platform::Field("m_Content", &TipsDialogView::m_Content),
                                  platform::Field("m_ind", &TipsDialogView::m_ind)});
}

TipsDialogView* TipsDialogView::showTips(const std::string& txt, platform::Transform& tran) {
    return MakeTip(kTips, txt, tran, {200, -400, 0}, 1);
}

TipsDialogView* TipsDialogView::showTips1Ef(const std::string& txt, platform::Transform& tran) {
    return MakeTip(kTip1s, txt, tran, {0, -400, 0}, 0);
}

void TipsDialogView::showEnd() {
    platform::Destroy(GetGameObject());
}

void TipsDialogView::Start() {
    platform::Transform& tip = GetTransform();
    auto fade = platform::Tweens::Main().NewSequence();
    fade.AppendInterval(kShowSeconds);
    // Inserted at 1.5 s, the text fade and the motion run together, and the sequence ends at 1.5 +
    // 0.8 = 2.3 s. A tip from showTips1Ef climbs from y -400 to 20 in that time, while one from
    // showTips halves its size.
    if (m_Content) fade.Insert(kShowSeconds, platform::DOFade(*m_Content, 0.0f, kFadeSeconds));
    fade.Insert(kShowSeconds, m_ind != 0 ? platform::DOScale(tip, 0.5f, kFadeSeconds)
                                         : platform::DOLocalMoveY(tip, 20.0f, kFadeSeconds));
    // Appended last, so the removal waits for the tweens. The Ref covers a tip that is destroyed
    // earlier, for example together with its parent.
    fade.AppendCallback([self = platform::Ref<TipsDialogView>(this)] {
        if (self) self->showEnd();
    });
}
