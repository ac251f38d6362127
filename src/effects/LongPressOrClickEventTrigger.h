// Tells a long press from a click: onLongPress fires once the press has been held past
// durationThreshold; the click that ends such a press is swallowed, any other fires onClick.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class ComponentRegistry;
}

class LongPressOrClickEventTrigger : public platform::Component,
                                     public platform::PointerDownHandler,
                                     public platform::PointerUpHandler,
                                     public platform::PointerExitHandler,
                                     public platform::PointerClickHandler {
public:
    float durationThreshold = 0.5f;
    platform::UiEvent<> onLongPress;
    platform::UiEvent<> onClick;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0.0f;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData&) override { isPointerDown = false; }
    void OnPointerExit(const platform::PointerEventData&) override { isPointerDown = false; }
    void OnPointerClick(const platform::PointerEventData& event) override;
    void VisitRefs(platform::RefVisitor& visit) override;

protected:
    void Update() override;
};

void RegisterLongPressOrClick(platform::ComponentRegistry& registry);
