/*
 * Tints the mesh on the parent object once, on waking; without a parent, or a mesh on that very
 * object, it changes nothing.
 */
#include "playfield/CellSkin.h"

#include "platform/render/MeshRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void CellSkin::Register(platform::ComponentRegistry& registry) {
    registry.Add<CellSkin>("CellSkin", {platform::Field("color", &CellSkin::m_color)});
}

void CellSkin::Awake() {
    platform::Transform* cell = GetTransform().Parent();
    if (!cell) return;
    if (auto* mesh = cell->GetGameObject().GetComponent<platform::MeshRenderer>())
        mesh->m_color = {m_color.r, m_color.g, m_color.b, m_color.a};
}
