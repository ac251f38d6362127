/*
 * Watches one floor until it is clear, reports that to its group and later removes the floor.
 * Awake collects the cells, and trigger events keep m_triobjs in step with the objects in the
 * volume. The poll begun by startView reads both lists.
 */
#include "playfield/TrapfloorView.h"

#include "platform/physics/Collider.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "playfield/Removal.h"
#include "playfield/TrapGroupView.h"
#include "playfield/TrapView.h"

#include <algorithm>

void TrapfloorView::Register(platform::ComponentRegistry& registry) {
    registry.Add<TrapfloorView>("TrapfloorView");
}

void TrapfloorView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_TrapGroupView);
    visit(m_objs);
    visit(m_triobjs);
}

void TrapfloorView::Awake() {
    for (TrapView* cell : GetGameObject().GetComponentsInChildren<TrapView>(true)) {
        m_objs.emplace_back(cell);
        cell->m_TrapfloorView = this;
    }
}

std::vector<TrapView*> TrapfloorView::cells() const {
    return GetGameObject().GetComponentsInChildren<TrapView>(true);
}

void TrapfloorView::startView() {
    if (m_isStart) return;
    m_isStart = true;
    InvokeRepeating("isBlock", kFirstPoll, kPollPeriod, [this] { isBlock(); });
}

void TrapfloorView::isBlock() {
    // An entry blocks only while its object exists and has a parent; removal detaches a cell, so a
    // broken one stops blocking even without an exit event. An empty list also counts as clear, so
    // contacts must be in before the first poll.
    bool clear = std::none_of(m_triobjs.begin(), m_triobjs.end(),
                              [](const platform::Ref<platform::GameObject>& entry) {
                                  return entry && entry->GetTransform().Parent() != nullptr;
                              });
    bool cellsGone = std::all_of(m_objs.begin(), m_objs.end(),
                                 [](const platform::Ref<TrapView>& c) { return !c || c->m_isDel; });
    if (clear && !m_isBreak) {
        m_isBreak = true;
        if (m_TrapGroupView) m_TrapGroupView->delFloor(*this);
    }
    // m_isBreak may have been set just above, so one poll can both report the floor and remove it.
    if (cellsGone && m_isBreak) {
        CancelInvoke("isBlock");
        RemoveObject(GetGameObject());
    }
}

void TrapfloorView::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.GetGameObject();
    bool present = std::any_of(m_triobjs.begin(), m_triobjs.end(),
                               [&](const auto& entry) { return entry.Id() == object.Id(); });
    if (!present) m_triobjs.emplace_back(&object);
}

void TrapfloorView::OnTriggerExit(platform::Collider& other) {
    platform::ObjectId id = other.GetGameObject().Id();
    std::erase_if(m_triobjs, [&](const auto& entry) { return entry.Id() == id; });
}
