/*
 * Works out which cell a straight shot would strike and which cells would break with it, while
 * leaving the tower untouched. FirstHit gathers the active cells, tests each one's box against the
 * path and keeps the nearest. GroupBroken then takes a struck cell and runs the same-colour search
 * on an adapter that notes breaks in its own lists. No state is kept between calls.
 */
#include "gamescreen/ShotPath.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "playfield/SameColourSearch.h"
#include "playfield/TrapView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace shotpath {
namespace {

void CollectCells(const platform::Transform& node, std::vector<TrapView*>& cells) {
    for (const platform::Transform* child : node.Children()) {
        const platform::GameObject& object = child->GetGameObject();
        if (!object.ActiveInHierarchy()) continue;
        // The walk does not go below a cell, and an inactive object hides its whole branch.
        if (TrapView* cell = object.GetComponent<TrapView>())
            cells.push_back(cell);
        else
            CollectCells(*child, cells);
    }
}

// The search run dry: it breaks nothing and notes the cells it would break.
struct DryRun {
    using Cell = TrapView*;
    std::vector<TrapView*> broken;
    std::unordered_set<TrapView*> seen;
    bool Exists(Cell cell) const { return cell != nullptr; }
    // The seen set does the work of m_isDel, which a dry run must not touch: a cell already noted
    // counts as gone.
    bool CanBreak(Cell cell, int ind) const {
        return cell && !cell->m_isDel && cell->m_colorInd == ind && cell->m_isInit &&
               !seen.contains(cell);
    }
    void Break(Cell cell, int) {
        seen.insert(cell);
        broken.push_back(cell);
    }
    std::size_t NeighbourCount(Cell cell) const { return cell->m_list.size(); }
    Cell Neighbour(Cell cell, std::size_t i) const { return cell->m_list[i].Get(); }
};

}  // namespace

// Turns the ray into the box's own axes and narrows the stretch lying between all three pairs of
// faces, each pushed out by reach. With half 1, reach 0.5 and a start 10 in front, a unit
// direction enters at 8.5. A start inside gives 0; a miss or a box behind gives infinity.
float Entry(const Box& box, glm::vec3 from, glm::vec3 direction, float reach) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    glm::quat back = glm::inverse(box.rotation);
    glm::vec3 o = back * (from - box.centre);
    glm::vec3 d = back * direction;
    float near = 0.0f, far = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        float half = box.half[axis] + reach;
        // Parallel to these faces, the ray is either between them all along or never, and dividing
        // by d would blow up.
        if (std::abs(d[axis]) < 1e-9f) {
            if (std::abs(o[axis]) > half) return kNever;
            continue;
        }
        float t1 = (-half - o[axis]) / d[axis];
        float t2 = (half - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return kNever;
    }
    return near;
}

bool BoxOf(const TrapView& cell, Box& box) {
    const auto* collider = cell.GetGameObject().GetComponent<platform::BoxCollider>();
    if (!collider) return false;
    const platform::Transform& at = cell.GetTransform();
    box.centre = at.Position();
    box.rotation = at.Rotation();
    box.half = collider->Size() * at.LossyScale() * 0.5f;
    return true;
}

std::vector<TrapView*> CellsUnder(const platform::Transform& tower) {
    std::vector<TrapView*> cells;
    CollectCells(tower, cells);
    return cells;
}

void CellsUnder(const platform::Transform& tower, std::vector<TrapView*>& cells) {
    cells.clear();
    CollectCells(tower, cells);
}

Hit FirstHit(const platform::Transform& tower, glm::vec3 from, glm::vec3 direction, float reach) {
    Hit hit{nullptr, std::numeric_limits<float>::infinity()};
    for (TrapView* cell : CellsUnder(tower)) {
        Box box;
        if (cell->m_isDel || !BoxOf(*cell, box)) continue;
        float t = Entry(box, from, direction, reach);
        // A miss is infinite and never passes this test; on a tie the cell found first stays.
        if (t < hit.along) hit = {cell, t};
    }
    if (!hit.cell) hit.along = 0.0f;
    return hit;
}

std::vector<TrapView*> GroupBroken(TrapView& cell, int ballColour, bool colourBall, bool bombBall) {
    if (bombBall) return {};
    DryRun run;
    // A colour ball matches whatever it strikes, so the search uses the cell's own colour.
    SearchSameColour(run, &cell, colourBall ? cell.m_colorInd : ballColour, 0);
    return run.broken;
}

}  // namespace shotpath
