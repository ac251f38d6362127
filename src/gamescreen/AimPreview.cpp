/*
 * Shows where a shot would land, with a bullseye at the hit point and a frame round each cell of
 * the group it would break. Show traces the path, places the mark, gives it the ball's look and
 * passes the group to Outline; a path that meets no cell ends in Hide. Mark and frames are built
 * when first needed and from then on switched on and off. m_outlined holds the cells framed by the
 * last call, so the next one can switch off those that dropped out.
 */
#include "gamescreen/AimPreview.h"

#include "gamescreen/ShotPath.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "playfield/BallView.h"
#include "playfield/TrapView.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Also the key by which OutlineOf finds a cell's frame among its children, so no other child of a
// cell may use this name.
constexpr const char* kOutlineName = "aimOutline";
constexpr float kOutlineThickness = 0.24f;
constexpr glm::vec4 kOutlineColour{1.0f, 0.8f, 0.1f, 1.0f};  // gold: none of the six
constexpr glm::vec4 kRingColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kRingSize = 1.5f;
constexpr float kCoreSize = 0.9f;

// The part takes its parent's layer. The mesh is answered so that the caller can set what differs,
// such as the colour or a wedge's radius and angle.
platform::MeshRenderer& AddPart(platform::Transform& parent, const char* name,
                                platform::MeshKind kind, glm::vec3 size, glm::vec3 at) {
    platform::GameObject& part = parent.GetGameObject().GetScene().CreateObject(
        {.name = name, .layer = parent.GetGameObject().Layer(), .parent = &parent});
    part.GetTransform().SetLocalPosition(at);
    auto& mesh = part.AddComponent<platform::MeshRenderer>();
    mesh.m_mesh.kind = kind;
    mesh.m_mesh.size = size;
    return mesh;
}

// A bullseye of discs facing the viewer: a white ring round the ball's own look.
platform::GameObject& MakeMark(platform::Transform& holder) {
    platform::GameObject& mark = holder.GetGameObject().GetScene().CreateObject(
        {.name = "aimMark", .layer = holder.GetGameObject().Layer(), .parent = &holder});
    // The discs stand along their y axis; the mark's y looks away from the viewer.
    AddPart(mark.GetTransform(), "ring", platform::MeshKind::Cylinder,
            {kRingSize, 0.04f, kRingSize}, glm::vec3(0.0f))
        .m_color = kRingColour;
    // With y pointing away from the viewer, the negative offset puts the core in front of the
    // wider ring. It gets no colour here, as Show copies the ball's texture onto it.
    AddPart(mark.GetTransform(), "core", platform::MeshKind::Cylinder,
            {kCoreSize, 0.04f, kCoreSize}, {0.0f, -0.05f, 0.0f});
    return mark;
}

// A frame round the outer face of a wedge cell: arcs along its top and bottom edges, bars up its
// sides, all standing just proud of the face.
void MakeOutline(TrapView& cell) {
    const auto* wedge = cell.GetGameObject().GetComponent<platform::MeshRenderer>();
    // Other shapes get no frame, so a caller has to look for the outline again instead of assuming
    // one was made.
    if (!wedge || wedge->m_mesh.kind != platform::MeshKind::Wedge) return;
    const platform::MeshShape& shape = wedge->m_mesh;
    platform::GameObject& frame =
        cell.GetGameObject().GetScene().CreateObject({.name = kOutlineName,
                                                      .layer = cell.GetGameObject().Layer(),
                                                      .parent = &cell.GetTransform()});
    platform::Transform& at = frame.GetTransform();
    float t = kOutlineThickness;
    // Half the cell's depth plus half the frame's thickness: a depth of 1.0 gives 0.5 + 0.12 =
    // 0.62, which sets the frame's inner side on the outer face.
    float proud = shape.size.z * 0.5f + t * 0.5f;
    float half = shape.size.y * 0.5f;
    for (float y : {half, -half}) {
        auto& arc = AddPart(at, "arc", platform::MeshKind::Wedge, {0.0f, t, t}, {0.0f, y, proud});
        // The arc is moved out by proud and its radius grows by the same amount, so it still
        // curves about the cell's own axis.
        arc.m_mesh.radius = shape.radius + proud;
        arc.m_mesh.angle = shape.angle;
        arc.m_color = kOutlineColour;
    }
    float outer = shape.radius + proud;
    for (float side : {-0.5f, 0.5f}) {
        // The sides lie half the wedge's angle to either hand: 30 degrees gives turns of -15 and
        // 15.
        float turn = glm::radians(shape.angle) * side;
        // The point lies on a circle about the axis, which is shape.radius behind the cell's
        // origin, hence the subtraction; a turn of 0 would give z = proud, level with the arcs.
        // The extra t in height carries the bar across the thickness of both arcs.
        auto& bar = AddPart(at, "bar", platform::MeshKind::Box, {t, shape.size.y + t, t},
                            {outer * std::sin(turn), 0.0f, outer * std::cos(turn) - shape.radius});
        bar.GetTransform().SetLocalRotation(glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)));
        bar.m_color = kOutlineColour;
    }
}

void ShowOutline(TrapView& cell, bool shown) {
    platform::GameObject* outline = OutlineOf(cell);
    // Built on the first show only; hiding a cell that never had a frame creates nothing.
    if (!outline && shown) {
        MakeOutline(cell);
        outline = OutlineOf(cell);
    }
    if (outline) outline->SetActive(shown);
}

}  // namespace

platform::GameObject* OutlineOf(const TrapView& cell) {
    for (platform::Transform* child : cell.GetTransform().Children())
        if (child->GetGameObject().Name() == kOutlineName) return &child->GetGameObject();
    return nullptr;
}

platform::GameObject* AimPreview::Mark() const {
    return m_mark.Get();
}

void AimPreview::Show(const BallView& ball, glm::vec3 from, glm::vec3 direction,
                      const platform::Transform& tower, const glm::quat& facing,
                      platform::Transform& holder) {
    shotpath::Hit hit = shotpath::FirstHit(tower, from, direction);
    if (!hit.cell) {
        Hide();
        return;
    }
    // The holder counts only when the mark is built; an existing mark keeps its parent.
    if (!m_mark) m_mark = &MakeMark(holder);
    platform::Transform& mark = m_mark->GetTransform();
    // hit.along is measured in lengths of direction, so the same vector must be used here as in
    // FirstHit.
    mark.SetPosition(from + direction * hit.along);
    // The quarter turn about x brings the mark's y axis onto the z axis of facing, which turns the
    // flat sides of the discs to the viewer.
    mark.SetRotation(facing * glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
    platform::Transform* core = mark.Find("core");
    // Copied on each call, since the ball being aimed may differ from the last one.
    if (core && ball.m_MeshRenderer)
        if (auto* look = core->GetGameObject().GetComponent<platform::MeshRenderer>()) {
            look->m_texture = ball.m_MeshRenderer->TexturePath();
            look->m_textureOffset = ball.m_MeshRenderer->TextureOffset();
        }
    m_mark->SetActive(true);
    Outline(shotpath::GroupBroken(*hit.cell, ball.m_colorInd, ball.m_isColor, ball.m_isBump));
}

void AimPreview::Hide() {
    if (m_mark) m_mark->SetActive(false);
    // An empty list switches off the remaining frames and clears m_outlined.
    Outline({});
}

void AimPreview::Outline(const std::vector<TrapView*>& cells) {
    // Only cells missing from the new list are switched off, so a frame that stays is not toggled.
    // Entries that no longer hold a cell are skipped.
    for (const auto& cell : m_outlined)
        if (cell && std::find(cells.begin(), cells.end(), cell.Get()) == cells.end())
            ShowOutline(*cell, false);
    m_outlined.clear();
    // The pointers are dereferenced unchecked, so the list must not hold null.
    for (TrapView* cell : cells) {
        ShowOutline(*cell, true);
        m_outlined.push_back(cell);
    }
}
