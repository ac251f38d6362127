/*
 * Tests floor templates by geometry before a tower is built from them. Each cell's trigger box
 * becomes an oriented box, and the boxes of one floor are then compared in pairs until each has
 * met another. The answer is a text describing the first fault found; an empty string means
 * success, so callers test it with empty().
 */
#include "playfield/FloorCheck.h"

#include "platform/physics/BoxCollider.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapView.h"
#include "playfield/TrapViewfw.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

struct Box {
    glm::vec3 centre;
    std::array<glm::vec3, 3> axes;  // unit
    glm::vec3 half;
};

// Gives nullopt when the sensor, its box, the trigger flag or the enabled flag is missing, and
// also when a side has no thickness.
std::optional<Box> SensorBox(const TrapView& cell) {
    const TrapViewfw* sensor = cell.GetGameObject().GetComponentInChildren<TrapViewfw>(true);
    if (!sensor) return std::nullopt;
    const auto* box = sensor->GetGameObject().GetComponent<platform::BoxCollider>();
    if (!box || !box->IsTrigger() || !box->Enabled()) return std::nullopt;
    const platform::Transform& at = sensor->GetTransform();
    const glm::quat turn = at.Rotation();
    const glm::vec3 scale = at.LossyScale();
    Box out;
    // The collider's centre is local, so it is scaled first, then turned, then moved.
    out.centre = at.Position() + turn * (box->Center() * scale);
    out.axes = {turn * glm::vec3(1, 0, 0), turn * glm::vec3(0, 1, 0), turn * glm::vec3(0, 0, 1)};
    // A mirrored object has negative scale, which abs removes: size 2 at scale -1.5 gives a half
    // size of 1.5.
    out.half = glm::abs(box->Size() * scale) * 0.5f;
    if (out.half.x <= 0.0f || out.half.y <= 0.0f || out.half.z <= 0.0f) return std::nullopt;
    return out;
}

// Half the length of the box's shadow on the axis, which must be a unit vector. An unturned box
// with half sizes (1, 2, 1) reaches 2 along the vertical.
float Reach(const Box& box, const glm::vec3& axis) {
    float r = 0.0f;
    for (int i = 0; i < 3; ++i)
        r += box.half[i] * std::abs(glm::dot(box.axes[i], axis));
    return r;
}

// Separating axes of two oriented boxes; touching counts as overlapping.
bool Overlap(const Box& a, const Box& b) {
    std::vector<glm::vec3> axes(a.axes.begin(), a.axes.end());
    axes.insert(axes.end(), b.axes.begin(), b.axes.end());
    for (const glm::vec3& u : a.axes)
        for (const glm::vec3& v : b.axes) {
            glm::vec3 c = glm::cross(u, v);
            // Parallel edges give a cross product near zero that cannot be normalised, and the
            // face axes already cover that case.
            if (glm::length(c) > 1e-5f) axes.push_back(glm::normalize(c));
        }
    const glm::vec3 d = b.centre - a.centre;
    // One axis with a gap between the shadows proves the boxes apart.
    for (const glm::vec3& axis : axes)
        if (std::abs(glm::dot(d, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
    return true;
}

}  // namespace

std::string FloorTemplateFault(const platform::GameObject& floor) {
    std::vector<TrapView*> cells = floor.GetComponentsInChildren<TrapView>(true);
    if (cells.empty()) return "it holds no cell";
    std::vector<Box> sensors;
    for (TrapView* cell : cells) {
        std::optional<Box> box = SensorBox(*cell);
        if (!box) return "cell " + cell->GetGameObject().Name() + " has no neighbour sensor";
        sensors.push_back(*box);
    }
    // sensors[i] belongs to cells[i], because a cell without a box has already ended the check.
    for (std::size_t i = 0; i < sensors.size(); ++i) {
        // Sensors taller than a floor meet those of the floors above and below.
        if (2.0f * Reach(sensors[i], {0, 1, 0}) > TowerLayout::kFloorSpacing) continue;
        bool reaches = false;
        // Skipping j == i keeps a box from counting as its own neighbour.
        for (std::size_t j = 0; j < sensors.size() && !reaches; ++j)
            reaches = j != i && Overlap(sensors[i], sensors[j]);
        if (!reaches)
            return "the neighbour sensor of cell " + cells[i]->GetGameObject().Name() +
                   " reaches no other cell";
    }
    return {};
}

std::string FloorTemplatesFault(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/MainGame/" + name);
        std::string fault = prefab ? FloorTemplateFault(prefab->Root()) : "it cannot be loaded";
        if (!fault.empty()) return name + ": " + fault;
    }
    return {};
}
