// An on/off widget: a click flips it while it is interactable. Toggles that share a ToggleGroup
// are exclusive: turning one on turns the others off.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace platform {

class ToggleGroup;

class Toggle : public Component, public PointerClickHandler {
public:
    bool m_interactable = true;
    // Runs with the new value each time the value changes through SetIsOn or a click.
    UiEvent<bool> m_onValueChanged;

    bool IsOn() const { return m_isOn; }
    // Within an enabled group that does not allow switching off, the toggle that is on stays on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEventData& event) override;
    void VisitRefs(RefVisitor& visit) override;

protected:
    // Joins its group while enabled and active.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);

    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
};

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    // A copy starts with no members; its toggles join when they are enabled.
    ToggleGroup(const ToggleGroup& other)
        : Component(other), m_allowSwitchOff(other.m_allowSwitchOff) {}

    // Off: one toggle of the group is always on once one has been turned on.
    bool m_allowSwitchOff = false;

    bool AnyTogglesOn() const;

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    // Turns every other member off, telling those that change.
    void TurnOthersOff(const Toggle& on, bool notify);

    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace platform
