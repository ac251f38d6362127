// Runs methods bound in data on each pointer event of its object: the usual way a scene wires a
// plain area (the game's touch area) to a screen's handlers without code of its own. Handling
// every event, it is also the drag target of presses on it and below it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public DragHandler {
public:
    UiEvent<> m_onPointerDown;
    UiEvent<> m_onPointerUp;
    UiEvent<> m_onPointerClick;
    UiEvent<> m_onPointerEnter;
    UiEvent<> m_onPointerExit;
    UiEvent<> m_onBeginDrag;
    UiEvent<> m_onDrag;
    UiEvent<> m_onEndDrag;

    void OnPointerDown(const PointerEventData&) override { m_onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { m_onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { m_onPointerClick.Invoke(); }
    void OnPointerEnter(const PointerEventData&) override { m_onPointerEnter.Invoke(); }
    void OnPointerExit(const PointerEventData&) override { m_onPointerExit.Invoke(); }
    void OnBeginDrag(const PointerEventData&) override { m_onBeginDrag.Invoke(); }
    void OnDrag(const PointerEventData&) override { m_onDrag.Invoke(); }
    void OnEndDrag(const PointerEventData&) override { m_onEndDrag.Invoke(); }

    void VisitRefs(RefVisitor& visit) override;

    // Every event with its field name in files: the one list registration and VisitRefs read.
    struct NamedEvent {
        const char* field;
        UiEvent<> EventTrigger::*event;
    };
    static constexpr NamedEvent kEvents[] = {
        {"onPointerDown", &EventTrigger::m_onPointerDown},
        {"onPointerUp", &EventTrigger::m_onPointerUp},
        {"onPointerClick", &EventTrigger::m_onPointerClick},
        {"onPointerEnter", &EventTrigger::m_onPointerEnter},
        {"onPointerExit", &EventTrigger::m_onPointerExit},
        {"onBeginDrag", &EventTrigger::m_onBeginDrag},
        {"onDrag", &EventTrigger::m_onDrag},
        {"onEndDrag", &EventTrigger::m_onEndDrag},
    };
};

}  // namespace platform
