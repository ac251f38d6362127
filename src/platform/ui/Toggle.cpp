/*
 * Keeps an on/off value and, through a shared group, turns the other members off when one goes on.
 * Clicks and both setters end in Set, which stores the value, consults the group and fires the
 * event last. The group calls back into Set on the other members, so these calls nest.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform {

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (ToggleGroup* old = m_group.Get()) old->Leave(*this);
    m_group = group;
    if (group && IsActiveAndEnabled()) group->Join(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (m_interactable) SetIsOn(!m_isOn);
}

void Toggle::VisitRefs(RefVisitor& visit) {
    visit(m_group);
    m_onValueChanged.VisitRefs(visit);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = m_group.Get()) group->Join(*this);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_group.Get()) group->Leave(*this);
}

void Toggle::Set(bool on, bool notify) {
    bool previous = m_isOn;
    if (previous == on) return;
    // Stored before the group is consulted: when B goes on, A's nested Set(false) must find B
    // already on through AnyTogglesOn, or A would put itself back on.
    m_isOn = on;
    ToggleGroup* group = m_group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Switching off the last toggle that is on restores it here, so the value equals previous
        // again and no event fires.
        if (m_isOn || (!group->AnyTogglesOn() && !group->m_allowSwitchOff)) {
            m_isOn = true;
            group->TurnOthersOff(*this, notify);
        }
    }
    if (m_isOn != previous && notify) m_onValueChanged.Invoke(m_isOn);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

void ToggleGroup::Join(Toggle& toggle) {
    // Drops members that no longer exist, then adds the toggle only if absent, so joining twice is
    // harmless.
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(m_toggles.begin(), m_toggles.end(), Ref<Toggle>(toggle)) == m_toggles.end())
        m_toggles.push_back(toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    // Iterates over a copy because listeners run by SetIsOn may make toggles join or leave, which
    // changes m_toggles.
    auto members = m_toggles;
    for (const Ref<Toggle>& member : members) {
        Toggle* toggle = member.Get();
        if (!toggle || toggle == &on) continue;
        if (notify)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
}

}  // namespace platform
