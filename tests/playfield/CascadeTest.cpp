/*
 * Breaks chosen cells of a running tower and follows what that does to the cells around them,
 * after checking that links agree with geometry and that an untouched tower stays put. Floor
 * indices grow downwards: a cell of floor 4 rests on cells of floor 5. SeatOf reduces a cell to
 * angle, width and height, and StoodOn compares two such seats, so expectations come from
 * positions and not from the m_list links. BreakAlone sets off a break; locks and velocities are
 * read at once, falls and counts after Run.
 */
#include "PlayfieldFixture.h"

#include "platform/Log.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapViewfw.h"
#include "rules/AppConst.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <map>
#include <set>

using Cascades = PlayfieldTest;

namespace {

// One slot of every floor template.
constexpr int kTemplateRows[] = {0, 3, 5, 7, 9, 11};

// Where a cell stands round the tower, in degrees, and how wide its wedge is.
struct Seat {
    // Measured from +z towards +x, between -180 and 180, so two neighbouring seats can differ by
    // nearly 360; compare them through AngleApart.
    float angle;
    float width;
    float height;
};

// Angles are taken about the cell's own floor, while height is the world height so that floors can
// be compared. The width shares the circle out among the floor's m_objs: 12 of them give 30
// degrees each. The tests work out who stood on whom before they break anything, while the cells
// are still in place.
Seat SeatOf(TrapView& cell) {
    glm::vec3 axis = cell.m_TrapfloorView->GetTransform().Position();
    glm::vec3 at = cell.GetTransform().Position() - axis;
    float angle = glm::degrees(std::atan2(at.x, at.z));
    float width = 360.0f / static_cast<float>(cell.m_TrapfloorView->m_objs.size());
    return {angle, width, cell.GetTransform().Position().y};
}

// Takes the shorter way round, giving 0 to 180. For 170 and -170 the difference is 340, so the
// result is 20.
float AngleApart(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

// The order of arguments matters: upper must be one floor spacing higher, within half a unit. The
// wedges must overlap by more than half a degree; with two 30 degree wedges, centres 15 apart
// count and centres 30 apart, touching only at the edge, do not.
bool StoodOn(TrapView& upper, TrapView& lower) {
    Seat a = SeatOf(upper), b = SeatOf(lower);
    return std::abs(a.height - b.height - TowerLayout::kFloorSpacing) < 0.5f &&
           AngleApart(a.angle, b.angle) < (a.width + b.width) / 2.0f - 0.5f;
}

}  // namespace

// Breaks the cells alone: they take a colour no other cell has; the search starts at the first.
void BreakAlone(PlayfieldTest& test, const std::vector<TrapView*>& cells) {
    std::set<int> present;
    for (TrapView* other : test.AllCells())
        present.insert(other->m_colorInd);
    int colour = 0;
    // Takes the lowest unused index, which is 6 if colours 0 to 5 are all present. The list must
    // not be empty, because the search starts from its front.
    while (present.count(colour))
        ++colour;
    for (TrapView* cell : cells)
        cell->m_colorInd = colour;
    cells.front()->search(colour, 0);
}

TEST_F(Cascades, LinkedCellsTouchWhereThePlayerSeesThemTouch) {
    for (int row : kTemplateRows) {
        SCOPED_TRACE(AppConst::m_TrapInfo[row].m_name);
        StartTower(5, row, 2.0f);
        // The top floor is left out, since its cells have nothing above them and could not reach
        // the two links upwards expected below.
        for (int f = 1; f < 8; ++f) {
            for (TrapView* cell : Cells(f)) {
                Seat seat = SeatOf(*cell);
                int sides = 0, above = 0, below = 0;
                for (auto& ref : cell->m_list) {
                    Seat other = SeatOf(*ref);
                    float apart = AngleApart(seat.angle, other.angle);
                    float dy = other.height - seat.height;
                    if (std::abs(dy) < 0.5f) {
                        // Side by side in the ring: the next wedge, not one further round.
                        EXPECT_NEAR(apart, seat.width, 0.5f);
                        ++sides;
                    } else {
                        // Stacked: a floor apart, the two wedges overlapping as seen.
                        EXPECT_NEAR(std::abs(dy), TowerLayout::kFloorSpacing, 0.1f);
                        EXPECT_LT(apart, (seat.width + other.width) / 2.0f - 0.5f);
                        ++(dy > 0 ? above : below);
                    }
                }
                EXPECT_EQ(sides, 2);
                EXPECT_EQ(above, 2);
                EXPECT_EQ(below, 2);
            }
        }
        platform::Destroy(tower->GetGameObject());
        // Lets the destruction take effect before the next template's tower is built.
        Frame();
    }
}

TEST_F(Cascades, AnUntouchedTowerOfEveryTemplateStandsStill) {
    for (int row : kTemplateRows) {
        SCOPED_TRACE(AppConst::m_TrapInfo[row].m_name);
        StartTower(5, row, 2.0f);
        std::map<TrapView*, glm::vec3> start;
        for (TrapView* cell : AllCells())
            start[cell] = cell->GetTransform().Position();
        Run(30.0f);
        EXPECT_EQ(Freed(), 0);
        // Compares places, not speeds, so even a creep too slow to show as motion adds up over the
        // 30 seconds.
        for (auto [cell, at] : start)
            EXPECT_LT(glm::length(cell->GetTransform().Position() - at), 0.01f);
        platform::Destroy(tower->GetGameObject());
        Frame();
    }
}

// Three cells of floor 5 broken together: what stood on two of them, and what stood on those,
// leans out, falls past the rim into the catch volume and frees its animal there, once.
TEST_F(Cascades, AStackOverABrokenGroupComesDownAndEachCellIsCountedOnce) {
    StartTower(5, 0, 2.0f);
    std::vector<TrapView*> group = Cells(5);
    group = {group[2], group[3], group[4]};
    std::vector<platform::Ref<TrapView>> stack;
    for (TrapView* cell : Cells(4)) {
        // Counts how many of the three broken cells lie under this one. Three cells in a row carry
        // two that rest on the group with both supports, while those at its ends have only one
        // there.
        int supports = 0;
        for (TrapView* broken : group)
            supports += StoodOn(*cell, *broken);
        if (supports == 2) stack.emplace_back(cell);
    }
    ASSERT_EQ(stack.size(), 2u);
    std::vector<platform::Ref<TrapView>> cells;
    for (TrapView* cell : AllCells())
        cells.emplace_back(cell);
    // The middle cell goes first, so the search has both others as direct neighbours.
    BreakAlone(*this, {group[1], group[0], group[2]});
    ASSERT_EQ(Freed(), 3);

    Run(6.0f);
    for (auto& cell : stack)
        EXPECT_FALSE(cell) << "a cell that stood on the broken group is still in the tower";
    int goneCells = 0;
    for (auto& cell : cells)
        goneCells += !cell;
    // Three broken cells and the stack of two make five, so more than six means the fall went
    // further up.
    EXPECT_GT(goneCells, 6) << "the cells above the first ones follow them";
    EXPECT_EQ(Freed(), goneCells) << "every cell that left freed one animal";
    EXPECT_EQ(screen.m_scoreVal, 3) << "only the breaks score";
}

TEST_F(Cascades, TheTowerIsStillAgainWithinSixSecondsOfACascade) {
    StartTower(5, 0, 2.0f);
    TrapView* gone = Cells(6)[0];
    BreakAlone(*this, {gone});
    Run(6.0f);
    for (TrapView* cell : AllCells()) {
        auto* body = cell->GetGameObject().GetComponent<platform::Rigidbody>();
        EXPECT_LT(glm::length(body->Velocity()), 0.05f);
        EXPECT_FALSE(body->IsLockReleased());
    }
}

TEST_F(Cascades, OnlyWhatStoodOnTheBrokenCellLetsGoOfItsLock) {
    StartTower(5, 0, 2.0f);
    TrapView* gone = Cells(5)[0];
    std::map<TrapView*, bool> stood;
    for (TrapView* cell : AllCells())
        if (cell != gone) stood[cell] = StoodOn(*cell, *gone);
    BreakAlone(*this, {gone});
    // No frame runs between the break and these checks, so the locks and velocities are seen just
    // as the break set them.
    for (auto [cell, expected] : stood) {
        auto* body = cell->GetGameObject().GetComponent<platform::Rigidbody>();
        EXPECT_EQ(body->IsLockReleased(), expected) << cell->GetGameObject().Name();
        if (!expected) continue;
        // It leans out: slides away from the axis and its top tips further out still.
        glm::vec3 out = cell->GetTransform().Position() - Floor(5).GetTransform().Position();
        out.y = 0.0f;
        out = glm::normalize(out);
        // The cross product gives the speed of a point one unit above the cell's centre relative
        // to that centre. For a tip of 3 rad/s outwards it comes to 3 along out, clear of the
        // limit of 2.
        glm::vec3 top = glm::cross(body->AngularVelocity(), glm::vec3(0.0f, 1.0f, 0.0f));
        EXPECT_GT(glm::dot(body->Velocity(), out), 2.0f);
        EXPECT_GT(glm::dot(top, out), 2.0f);
        // At 3 rad/s about the level line across its way out: a tip, no spin.
        EXPECT_LT(glm::distance(body->AngularVelocity(),
                                glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), out) * 3.0f),
                  1e-3f);
    }
}

TEST_F(Cascades, ALightningSweepLetsGoWhatStoodOnTheSweptCell) {
    StartTower(5, 0, 2.0f);
    TrapView* swept = Cells(5)[0];
    std::vector<TrapView*> stack;
    for (TrapView* cell : Cells(4))
        if (StoodOn(*cell, *swept)) stack.push_back(cell);
    ASSERT_EQ(stack.size(), 2u);
    // The sweep has to release the locks within this call, just as a break does; no frame follows
    // before the check.
    swept->lightClear();
    for (TrapView* cell : stack)
        EXPECT_TRUE(cell->GetGameObject().GetComponent<platform::Rigidbody>()->IsLockReleased());
}
