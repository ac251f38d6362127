#include "playfield/CatchVolumes.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "playfield/PlantView.h"
#include "playfield/TrapView.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

// Beyond the outermost corner of the ring: a cell that stands out of its ring by less than half
// its depth (1 in every shipped floor) still rests on the floor below and stays clear; one further
// out is caught, also where two volumes meet.
constexpr float kCatchClearance = 0.9f;

}  // namespace

float CellReach(const platform::GameObject& tower, const platform::GameObject& floor) {
    const platform::Transform& frame = tower.GetTransform();
    float reach = 0.0f;
    for (TrapView* cell : floor.GetComponentsInChildren<TrapView>(true)) {
        const auto* box = cell->GetGameObject().GetComponent<platform::BoxCollider>();
        if (!box) continue;
        const platform::Transform& at = cell->GetTransform();
        const glm::vec3 half = box->Size() * 0.5f;
        for (float x : {-half.x, half.x}) {
            for (float z : {-half.z, half.z}) {
                const glm::vec3 local = box->Center() + glm::vec3(x, 0.0f, z);
                const glm::vec3 p = frame.InverseTransformPoint(at.TransformPoint(local));
                reach = std::max(reach, glm::length(glm::vec2(p.x, p.z)));
            }
        }
    }
    return reach;
}

void FitCatchVolumes(platform::GameObject& tower, float reach) {
    for (PlantView* plant : tower.GetComponentsInChildren<PlantView>(true)) {
        platform::Transform& at = plant->GetTransform();
        const auto* box = plant->GetGameObject().GetComponent<platform::BoxCollider>();
        const glm::vec3 p = at.LocalPosition();
        const glm::vec2 out(p.x, p.z);
        if (!box || glm::length(out) <= 0.0f) continue;
        const float depth = box->Size().z * at.LocalScale().z;
        const glm::vec2 centre = glm::normalize(out) * (reach + kCatchClearance + depth * 0.5f);
        at.SetLocalPosition({centre.x, p.y, centre.y});
    }
}
