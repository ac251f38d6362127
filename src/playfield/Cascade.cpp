#include "playfield/Cascade.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "playfield/TrapView.h"
#include "playfield/TrapfloorView.h"

#include <glm/geometric.hpp>

#include <vector>

namespace {

// A neighbour whose centre stands this much higher stood on the cell (floors are 4.5 apart; side
// neighbours differ by the settling of a few millimetres).
constexpr float kStoodAbove = 2.0f;
// The lean: the top tips outward (rad/s) while the cell slides out (units/s), enough to carry it
// over the rim into the catch volume. Chosen with the level report (docs/physics.md): weaker
// leans leave levels 7-50 a wall, stronger ones make them a walk.
constexpr float kLeanTurn = 3.0f;
constexpr float kLeanSlide = 3.0f;
// What stood on a leaning cell follows once it has tipped far enough to no longer carry it.
constexpr float kFollowDelay = 0.3f;

std::vector<platform::Ref<TrapView>> StoodOn(TrapView& gone) {
    std::vector<platform::Ref<TrapView>> above;
    const float height = gone.GetTransform().Position().y;
    for (const platform::Ref<TrapView>& entry : gone.m_list) {
        TrapView* cell = entry.Get();
        if (cell && !cell->m_isDel && cell->GetTransform().Position().y - height > kStoodAbove)
            above.push_back(entry);
    }
    return above;
}

void Loosen(TrapView& cell) {
    if (cell.m_isDel || cell.m_isLoose) return;
    auto* body = cell.GetGameObject().GetComponent<platform::Rigidbody>();
    if (!body) return;
    cell.m_isLoose = true;
    std::vector<platform::Ref<TrapView>> above = StoodOn(cell);
    glm::vec3 axis =
        cell.m_TrapfloorView ? cell.m_TrapfloorView->GetTransform().Position() : glm::vec3(0.0f);
    glm::vec3 out = cell.GetTransform().Position() - axis;
    out.y = 0.0f;
    out = glm::length(out) > 1e-4f ? glm::normalize(out) : glm::vec3(0.0f, 0.0f, 1.0f);
    body->ReleaseLock();
    body->SetVelocity(body->Velocity() + out * kLeanSlide);
    body->SetAngularVelocity(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), out) * kLeanTurn);
    cell.Invoke("loosenAbove", kFollowDelay, [above] {
        for (const platform::Ref<TrapView>& entry : above)
            if (TrapView* next = entry.Get()) Loosen(*next);
    });
}

}  // namespace

void LoosenWhatStoodOn(TrapView& gone) {
    for (const platform::Ref<TrapView>& entry : StoodOn(gone))
        if (TrapView* cell = entry.Get()) Loosen(*cell);
}
