/*
 * Fills the neighbour lists that the same-colour search walks, adding the cell of each tagged part
 * that touches this sensor. Nothing here takes entries out, so readers of the list must cope with
 * cells that have gone.
 */
#include "playfield/TrapViewfw.h"

#include "platform/physics/Collider.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "playfield/TrapView.h"

#include <algorithm>

void TrapViewfw::Register(platform::ComponentRegistry& registry) {
    registry.Add<TrapViewfw>("TrapViewfw",
                             {platform::Field("m_TrapView", &TrapViewfw::m_TrapView)});
}

void TrapViewfw::VisitRefs(platform::RefVisitor& visit) {
    visit(m_TrapView);
}

void TrapViewfw::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.GetGameObject();
    if (!object.CompareTag("wallfw") || !m_TrapView) return;
    TrapView* neighbour = object.GetComponentInParent<TrapView>(true);
    if (!neighbour) return;
    auto& list = m_TrapView->m_list;
    // Compared by Id, so a cell that enters again, or by a second tagged part, is listed once.
    bool known = std::any_of(list.begin(), list.end(), [&](const platform::Ref<TrapView>& entry) {
        return entry.Id() == neighbour->Id();
    });
    if (!known) list.emplace_back(neighbour);
}
