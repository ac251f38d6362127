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

class BallShot : public testing::TestWithParam<float> {};

// A ball fired at a ring's outer face bounces off it and never ends up inside the wall.
TEST_P(BallShot, BallDoesNotTunnelThroughARing) {
    PhysicsWorld world;
    const Tower tower = BuildTower(world, 10, false);
    BodyDef ball;
    ball.name = "ball";
    ball.pose.position = glm::vec3(0.0f, kFloorHeight * 5.5f, 20.0f);
    ball.continuousCollision = true;
    const BodyId id = world.CreateBody(ball);
    ColliderDef sphere;
    sphere.name = "ball";
    sphere.shape = ShapeKind::Sphere;
    sphere.radius = 0.4f;
    sphere.body = id;
    world.CreateCollider(sphere);
    world.SetVelocity(id, glm::vec3(0.0f, 0.0f, -GetParam()));

    const float outerFace = kRingRadius + kCellSize.z * 0.5f;
    float nearest = 100.0f;
    for (int i = 0; i < 100; ++i) {
        world.Step();
        const glm::vec3 p = world.BodyPose(id).position;
        nearest = std::min(nearest, std::sqrt(p.x * p.x + p.z * p.z));
    }
    EXPECT_GT(nearest, outerFace);
    EXPECT_GT(world.BodyPose(id).position.z, outerFace);
    EXPECT_LT(glm::distance(world.BodyPose(tower.cells[5][0]).position, CellPose(5, 0).position),
              0.01f);
}

// A shot is one continuous push of 35000 for one step: 700 / mass units per second.
INSTANTIATE_TEST_SUITE_P(Speeds, BallShot, testing::Values(40.0f, 150.0f, 700.0f),
                         [](const auto& info) {
                             return "Speed" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
