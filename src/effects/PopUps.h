// One-shot pop-ups: a text that drifts up and fades before it removes itself, and the bounce
// a reward dialog pops in with.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform

// From 0.2 s its object rises 50 units and m_Txt fades out, over 1 s; at 1.2 s it is removed.
class ScoreShowView : public platform::Component {
public:
    static constexpr float kWait = 0.2f;
    static constexpr float kRise = 50.0f;
    static constexpr float kTime = 1.0f;

    platform::Ref<platform::Text> m_Txt;

    void showEnd();
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_Txt); }

protected:
    void Start() override;
};

// Pops its object in: scale 1.35, 0.9, 1.15, then 1 (x and y), over 0.6 s, once each time the
// object is shown (dialogs are panels shown again and again).
class PopRewardEff : public platform::Component {
public:
    PopRewardEff() = default;
    PopRewardEff(const PopRewardEff& other) : platform::Component(other) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Sequence m_pop;
};

void RegisterPopUps(platform::ComponentRegistry& registry);
