/*
 * Visits the references of each event listed in kEvents.
 */
#include "platform/ui/EventTrigger.h"

namespace platform {

void EventTrigger::VisitRefs(RefVisitor& visit) {
    for (const NamedEvent& named : kEvents)
        (this->*named.event).VisitRefs(visit);
}

}  // namespace platform
