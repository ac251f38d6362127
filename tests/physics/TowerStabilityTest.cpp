#include "Tower.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace platform;
using namespace towertest;

namespace {

void Simulate(PhysicsWorld& world, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / PhysicsWorld::kStep)); ++i)
        world.Step();
}

std::vector<std::vector<Pose>> Poses(const PhysicsWorld& world, const Tower& tower) {
    std::vector<std::vector<Pose>> poses;
    for (const auto& ring : tower.cells) {
        auto& row = poses.emplace_back();
        for (BodyId id : ring)
            row.push_back(world.BodyPose(id));
    }
    return poses;
}

// The stack first settles by the solver's resting compression (about a centimetre at the top of
// ten floors at 10 iterations), then must not move at all.
TEST(TowerStability, AwakeTowerStandsStillForAMinute) {
    PhysicsWorld world;
    const Tower tower = BuildTower(world, 10, false);
    Simulate(world, 1.0f);
    const auto settled = Poses(world, tower);
    Simulate(world, 60.0f);
    for (int f = 0; f < 10; ++f) {
        for (int c = 0; c < kCellsPerRing; ++c) {
            const Pose built = CellPose(f, c);
            const Pose start = settled[f][c];
            const Pose now = world.BodyPose(tower.cells[f][c]);
            EXPECT_LT(glm::distance(start.position, built.position), 0.02f) << f << "/" << c;
            EXPECT_LT(glm::distance(now.position, start.position), 0.001f) << f << "/" << c;
            EXPECT_LT(AngleDegrees(now.rotation, built.rotation), 0.5f) << f << "/" << c;
            EXPECT_FALSE(world.IsSleeping(tower.cells[f][c]));
        }
    }
}

class TowerGap : public testing::TestWithParam<bool> {};

// Six neighbouring cells of floor 5 go; the cells above them drop one floor into the slots of the
// cells they lost and rest there, and the rest of the tower stays.
TEST_P(TowerGap, CellsAboveARemovedGroupDropIntoTheGap) {
    const bool canSleep = GetParam();
    PhysicsWorld world;
    const Tower tower = BuildTower(world, 10, canSleep);
    Simulate(world, 6.0f);
    if (canSleep) {
        ASSERT_TRUE(world.IsSleeping(tower.cells[9][0]));
    }
    const auto settled = Poses(world, tower);
    for (int c = 0; c < 6; ++c)
        tower.Remove(world, 5, c);
    Simulate(world, 5.0f);
    for (int f = 1; f < 10; ++f) {
        for (int c = 0; c < kCellsPerRing; ++c) {
            if (f == 5 && c < 6) continue;
            const BodyId id = tower.cells[f][c];
            const bool drops = f > 5 && c < 6;
            const Pose expected = settled[drops ? f - 1 : f][c];
            EXPECT_LT(glm::distance(world.BodyPose(id).position, expected.position), 0.003f)
                << f << "/" << c;
            EXPECT_LT(glm::length(world.Velocity(id)), 0.01f) << f << "/" << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sleeping, TowerGap, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CanSleep" : "Awake"; });

}  // namespace
