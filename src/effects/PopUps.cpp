/*
 * Runs short tween sequences on pop-up objects. ScoreShowView starts its sequence once and lets
 * the completion callback remove the object through showEnd. PopRewardEff plays its sequence on
 * each enable and keeps the handle in m_pop so that the next enable can stop it.
 */
#include "effects/PopUps.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Text.h"

void ScoreShowView::Start() {
    platform::Transform& t = GetTransform();
    platform::Sequence show = platform::Tweens::Main().NewSequence();
    // Move and fade share a start and a length, so they end together. The target is taken from the
    // height at start: 10 rises to 60.
    show.Insert(kWait, platform::DOLocalMoveY(t, t.LocalPosition().y + kRise, kTime));
    if (m_Txt) show.Insert(kWait, platform::DOFade(*m_Txt, 0.0f, kTime));
    // The Ref lets the callback find out whether the component still exists when the sequence
    // completes.
    platform::Ref<ScoreShowView> self = this;
    show.OnComplete([self] {
        if (self) self->showEnd();
    });
}

void ScoreShowView::showEnd() {
    // Detaching first takes the object out of its parent's children before it is destroyed.
    GetTransform().SetParent(nullptr, true);
    platform::Destroy(GetGameObject());
}

void PopRewardEff::Awake() {
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void PopRewardEff::OnEnable() {
    // A sequence left from an earlier showing would otherwise write the scale alongside the new
    // one. The reset to 1 below also discards any scale it had reached.
    m_pop.Kill();
    platform::Transform& t = GetTransform();
    t.SetLocalScale(glm::vec3(1.0f));
    m_pop = platform::Tweens::Main().NewSequence();
    m_pop.Append(platform::DOScale(t, glm::vec3(1.35f, 1.35f, 1.0f), 0.17f));
    m_pop.Append(platform::DOScale(t, glm::vec3(0.9f, 0.9f, 1.0f), 0.13f));
    m_pop.Append(platform::DOScale(t, glm::vec3(1.15f, 1.15f, 1.0f), 0.13f));
    m_pop.Append(platform::DOScale(t, glm::vec3(1.0f), 0.17f));
}

void RegisterPopUps(platform::ComponentRegistry& registry) {
    registry.Add<ScoreShowView>("ScoreShowView", {platform::Field("m_Txt", &ScoreShowView::m_Txt)});
    registry.Add<PopRewardEff>("PopRewardEff");
}
