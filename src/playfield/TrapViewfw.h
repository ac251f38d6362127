// A cell's neighbour sensor: every cell whose "wallfw" part enters it becomes a neighbour of the
// owning cell.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class TrapView;

class TrapViewfw final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // After a physics step: a part tagged "wallfw" adds its cell to the owner's neighbour list
    // once; everything else, and leaving, changes nothing.
    void OnTriggerEnter(platform::Collider& other) override;
    void VisitRefs(platform::RefVisitor& visit) override;

    platform::Ref<TrapView> m_TrapView;  // the owning cell, set in the cell template
};
