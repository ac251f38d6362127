/*
 * Turns a trigger contact into one cell removal and one report to the running screen. The m_isDel
 * mark is set before both, so a second contact, or a cell already marked elsewhere, stops at the
 * early return.
 */
#include "playfield/PlantView.h"

#include "platform/physics/Collider.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "playfield/PlayfieldScreen.h"
#include "playfield/Removal.h"
#include "playfield/TrapView.h"

void PlantView::Register(platform::ComponentRegistry& registry) {
    registry.Add<PlantView>("PlantView");
}

void PlantView::OnTriggerEnter(platform::Collider& other) {
    onColl(other);
}

void PlantView::onColl(platform::Collider& other) {
    auto* cell = other.GetGameObject().GetComponent<TrapView>();
    if (!cell || cell->m_isDel) return;
    cell->m_isDel = true;
    RemoveObject(cell->GetGameObject());
    if (PlayfieldScreen* screen = CurrentScreen()) screen->catchTrap(cell->m_colorInd);
}
