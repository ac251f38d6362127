#include "platform/ui/EventTrigger.h"

namespace platform {

void EventTrigger::VisitRefs(RefVisitor& visit) {
    for (UiEvent<>* event : {&m_onPointerDown, &m_onPointerUp, &m_onPointerClick, &m_onPointerEnter,
                             &m_onPointerExit, &m_onBeginDrag, &m_onDrag, &m_onEndDrag})
        event->VisitRefs(visit);
}

}  // namespace platform
