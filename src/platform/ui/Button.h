// A pressable widget: a click on it runs its onClick calls while it is interactable. A button that
// is not interactable still takes the pointer, so presses on it do not reach what lies beneath.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Component, public PointerClickHandler {
public:
    bool m_interactable = true;
    UiEvent<> m_onClick;

    void OnPointerClick(const PointerEventData& event) override;
    void VisitRefs(RefVisitor& visit) override { m_onClick.VisitRefs(visit); }
};

}  // namespace platform
