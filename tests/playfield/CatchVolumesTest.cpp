#include "PlayfieldFixture.h"

#include "support/NamedCases.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

// Degrees about the tower's axis, from +z towards +x, in [0, 360).
float Heading(const glm::vec3& p) {
    const float degrees = glm::degrees(std::atan2(p.x, p.z));
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// Puts a cell upright at a heading and a distance from the axis, at its own height, facing out
// as the cells of a ring do.
void Place(TrapView& cell, float heading, float radius) {
    const float a = glm::radians(heading);
    platform::Transform& at = cell.GetTransform();
    at.SetPosition({radius * std::sin(a), at.Position().y, radius * std::cos(a)});
    at.SetRotation(glm::angleAxis(a, glm::vec3(0.0f, 1.0f, 0.0f)));
}

// A started cell that faces one of the eight catch volumes straight on.
TrapView* CellFacingACatchVolume(PlayfieldTest& t) {
    for (int floor = 1; floor < 6; ++floor) {
        for (TrapView* cell : t.Cells(floor)) {
            const float off = std::fmod(Heading(cell->GetTransform().Position()) + 0.5f, 45.0f);
            if (off < 1.0f) return cell;
        }
    }
    return nullptr;
}

struct DropCase {
    const char* name;
    float heading;  // degrees off the facing of a catch volume
};

class CatchDrop : public PlayfieldTest, public testing::WithParamInterface<DropCase> {};

struct PushCase {
    const char* name;
    float push;  // how far the cell stands out of its ring
    int freed;
};

class CatchEdge : public PlayfieldTest, public testing::WithParamInterface<PushCase> {};

struct RowCase {
    const char* name;
    int level;
    int trapInd;
};

class CatchAtRest : public PlayfieldTest, public testing::WithParamInterface<RowCase> {};

}  // namespace

// A cell that has left its floor close along the level-1 tower (inner face just clear of the
// ring's outer corners) is caught, also where two catch volumes meet.
TEST_P(CatchDrop, ACellKnockedOffCloseAlongTheTowerIsCaught) {
    StartTower(1, 0, 3.0f);
    TrapView* cell = Cells(3)[0];
    platform::Ref<TrapView> ref = cell;
    cell->GetGameObject().GetComponent<platform::Rigidbody>()->SetVerticalLock(false);
    Place(*cell, GetParam().heading, 8.2f);
    Run(1.0f);
    EXPECT_FALSE(ref) << "removed by the catch";
    EXPECT_EQ(Freed(), 1);
}

INSTANTIATE_TEST_SUITE_P(Headings, CatchDrop,
                         testing::Values(DropCase{"FacingAVolume", 0.0f},
                                         DropCase{"WhereTwoMeet", 22.5f}),
                         testsupport::ByName{});

// The volumes stand 0.9 outside the ring's outermost corners, which reach 7.11 from the axis
// on level 1 (face 7, half width 1.25): straight in front of a volume that leaves 1.01.
TEST_P(CatchEdge, ACellStandingOutOfItsRingIsCaughtOnlyPastTheClearance) {
    StartTower(1, 0, 3.0f);
    TrapView* cell = CellFacingACatchVolume(*this);
    ASSERT_TRUE(cell);
    const glm::vec3 at = cell->GetTransform().Position();
    Place(*cell, Heading(at), glm::length(glm::vec2(at.x, at.z)) + GetParam().push);
    Run(2.0f);
    EXPECT_EQ(Freed(), GetParam().freed);
}

INSTANTIATE_TEST_SUITE_P(Pushes, CatchEdge,
                         testing::Values(PushCase{"Inside", 0.95f, 0}, PushCase{"Past", 1.05f, 1}),
                         testsupport::ByName{});

// However wide the tower's floors, none of its cells at rest touches a catch volume.
TEST_P(CatchAtRest, NoCellOfAStandingTowerIsCaught) {
    StartTower(GetParam().level, GetParam().trapInd, 3.0f);
    EXPECT_EQ(Freed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, CatchAtRest,
                         testing::Values(RowCase{"Narrowest", 1, 0}, RowCase{"Thirteen", 4, 3},
                                         RowCase{"Widest", 8, 7}, RowCase{"Alternating", 10, 9},
                                         RowCase{"Fourteen", 12, 11}),
                         testsupport::ByName{});
