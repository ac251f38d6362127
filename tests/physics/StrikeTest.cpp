// The vertical lock in play: strikes that let it go, the speed a shot may give a cell, the lock
// held again at rest, quicker sleep while locked, and the pairs the lock makes useless.
#include "Boxes.h"
#include "Tower.h"
#include "support/NamedCases.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

using namespace platform;
using namespace towertest;

using testsupport::PrintTo;

namespace {

struct Ball {
    BodyId body;
    ColliderId sphere;
};

// The ball of a shot: radius 0.4, mass 1, continuous collision, no gravity unless asked.
Ball FireBall(PhysicsWorld& world, glm::vec3 from, glm::vec3 velocity, bool gravity = false) {
    BodyDef def;
    def.name = "ball";
    def.pose.position = from;
    def.useGravity = gravity;
    def.continuousCollision = true;
    Ball ball;
    ball.body = world.CreateBody(def);
    ColliderDef sphere;
    sphere.name = "ball";
    sphere.shape = ShapeKind::Sphere;
    sphere.radius = 0.4f;
    sphere.body = ball.body;
    ball.sphere = world.CreateCollider(sphere);
    world.SetVelocity(ball.body, velocity);
    return ball;
}

void Remove(PhysicsWorld& world, const Ball& ball) {
    world.DestroyCollider(ball.sphere);
    world.DestroyBody(ball.body);
}

// A locked box of 2 x 2 x 2 floating at a place (no gravity).
BodyId LockedBox(PhysicsWorld& world, glm::vec3 at, bool locked = true) {
    BodyDef def;
    def.name = "box";
    def.pose.position = at;
    def.useGravity = false;
    def.verticalLock = locked;
    return boxes::DynamicBox(world, def, glm::vec3(2.0f)).body;
}

float Radial(glm::vec3 p) {
    return std::sqrt(p.x * p.x + p.z * p.z);
}

float Speed(const PhysicsWorld& world, BodyId id) {
    return glm::length(world.Velocity(id)) + glm::length(world.AngularVelocity(id));
}

// A 10-floor tower on its core, settled for a second.
struct CoredTower {
    PhysicsWorld world;
    Tower tower = BuildTower(world, 10, false);
    std::vector<std::vector<Pose>> settled;

    CoredTower() {
        AddCore(world, 10);
        for (int i = 0; i < 50; ++i)
            world.Step();
        for (const auto& ring : tower.cells) {
            auto& row = settled.emplace_back();
            for (BodyId id : ring)
                row.push_back(world.BodyPose(id));
        }
    }
    // A shot at the speed of a tap at the screen's centre, from the +z side, reaching the ring's
    // outer face in the middle of floor 5 at x; the ball goes after two steps, as the game
    // removes it at its first contact.
    void Shoot(float x) {
        const glm::vec3 velocity(0.0f, 159.6f, -700.0f);
        const glm::vec3 target(x, kFloorHeight * 5.5f, kRingRadius + kCellSize.z * 0.5f);
        const Ball ball = FireBall(world, target - velocity * (13.0f / 700.0f), velocity);
        world.Step();
        world.Step();
        Remove(world, ball);
    }
    float Moved(int floor, int cell) const {
        return glm::distance(world.BodyPose(tower.cells[floor][cell]).position,
                             settled[floor][cell].position);
    }
    // Cells still on the ring (the others have been knocked off).
    bool StandsStill() const {
        for (const auto& ring : tower.cells) {
            for (BodyId id : ring) {
                if (Radial(world.BodyPose(id).position) > 8.0f) continue;
                if (Speed(world, id) > 0.05f || world.IsLockReleased(id)) return false;
            }
        }
        return true;
    }
    int KnockedOff() const {
        int n = 0;
        for (const auto& ring : tower.cells)
            for (BodyId id : ring)
                n += Radial(world.BodyPose(id).position) > 9.0f;
        return n;
    }
};

}  // namespace

TEST(Strikes, ACentreStrikeShovesTheCellIntoItsCoreAndTheTowerStandsStillAgain) {
    CoredTower t;
    t.Shoot(0.0f);
    int steps = 0;
    while (!t.StandsStill() && steps < 500) {
        t.world.Step();
        ++steps;
    }
    EXPECT_LT(steps * PhysicsWorld::kStep, 2.0f);
    // Visibly moved, held by the core.
    EXPECT_GT(t.Moved(5, 0), 0.1f);
    EXPECT_LT(t.Moved(5, 0), kCoreGap + 0.05f);
    EXPECT_FALSE(t.world.IsLockReleased(t.tower.cells[5][0])) << "held again";
    for (int f = 1; f < 10; ++f)
        for (int c = 1; c < kCellsPerRing; ++c)
            EXPECT_LT(t.Moved(f, c), 0.02f) << f << "/" << c;
    const Pose rested = t.world.BodyPose(t.tower.cells[5][0]);
    for (int i = 0; i < 500; ++i)
        t.world.Step();
    EXPECT_LT(glm::distance(t.world.BodyPose(t.tower.cells[5][0]).position, rested.position),
              0.001f);
}

struct RimCase {
    const char* name;
    float x;  // where the shot meets the ring's outer face, off the tower's axis
    int knockedOff;
};

class RimStrike : public testing::TestWithParam<RimCase> {};

// Towards the ring's rim a shot meets the cells ever more from the side: there it can knock one
// off; further in or out it only shoves.
TEST_P(RimStrike, AStrikeNearTheRingsRimCanKnockACellOffAndTheRestStandsStillAgain) {
    CoredTower t;
    t.Shoot(GetParam().x);
    int steps = 0;
    while (steps < 150 || (!t.StandsStill() && steps < 500)) {
        t.world.Step();
        ++steps;
    }
    EXPECT_EQ(t.KnockedOff(), GetParam().knockedOff);
    EXPECT_LT(steps * PhysicsWorld::kStep, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RimStrike,
                         testing::Values(RimCase{"Inside", 4.5f, 0}, RimCase{"AtTheRim", 5.0f, 1},
                                         RimCase{"Outside", 5.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class BallShot : public testing::TestWithParam<float> {};

// A ball fired at a ring's outer face never ends up inside the wall, however fast: it shoves the
// cell it hits against the core and stays outside.
TEST_P(BallShot, BallDoesNotTunnelThroughARing) {
    CoredTower t;
    const Ball ball = FireBall(t.world, glm::vec3(0.0f, kFloorHeight * 5.5f, 20.0f),
                               glm::vec3(0.0f, 0.0f, -GetParam()));
    const float outerFace = kRingRadius + kCellSize.z * 0.5f;
    float nearest = 100.0f;
    for (int i = 0; i < 100; ++i) {
        t.world.Step();
        nearest = std::min(nearest, Radial(t.world.BodyPose(ball.body).position));
    }
    EXPECT_GT(nearest, outerFace - kCoreGap);
    EXPECT_LT(t.Moved(5, 0), kCoreGap + 0.05f);
}

// A shot is one continuous push of 35000 for one step: 700 / mass units per second.
INSTANTIATE_TEST_SUITE_P(Speeds, BallShot, testing::Values(40.0f, 150.0f, 700.0f),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param)) + "PerSecond";
                         });

class StrikeSpeed : public testing::TestWithParam<float> {};

// A ball closing on a locked box at the given speed, touching at once.
TEST_P(StrikeSpeed, OnlyAStrikeOfTwoUnitsPerSecondOrMoreLetsTheLockGo) {
    PhysicsWorld world;
    const BodyId box = LockedBox(world, glm::vec3(0.0f));
    FireBall(world, glm::vec3(0.0f, 0.0f, 1.41f), glm::vec3(0.0f, 0.0f, -GetParam()));
    world.Step();
    EXPECT_EQ(world.IsLockReleased(box), GetParam() >= 2.0f);
    EXPECT_TRUE(world.VerticalLock(box)) << "the setting stays";
}

INSTANTIATE_TEST_SUITE_P(Speeds, StrikeSpeed, testing::Values(1.9f, 2.1f),
                         [](const auto& info) { return info.param < 2.0f ? "Soft" : "Hard"; });

TEST(Strikes, AShotGivesACellAboutTwentyFiveUnitsPerSecondButAReleasedCellStrikesWithItsOwnMass) {
    PhysicsWorld world;
    const BodyId shot = LockedBox(world, glm::vec3(0.0f));
    FireBall(world, glm::vec3(0.0f, 0.0f, 11.4f), glm::vec3(0.0f, 0.0f, -700.0f));
    for (int i = 0; i < 3; ++i)
        world.Step();
    EXPECT_TRUE(world.IsLockReleased(shot));
    // Twenty in the step the contact is made ahead of time, and a little more when they touch.
    EXPECT_NEAR(-world.Velocity(shot).z, 25.8f, 0.5f);

    // A released cell of the same mass at 6 units/s: they share its speed.
    const BodyId struck = LockedBox(world, glm::vec3(0.0f, 0.0f, -50.0f));
    const BodyId striker = LockedBox(world, glm::vec3(0.0f, 0.0f, -47.99f));
    world.AddExplosionForce(striker, 0.0f, glm::vec3(0.0f), 0.0f);
    world.SetVelocity(striker, glm::vec3(0.0f, 0.0f, -6.0f));
    world.Step();
    world.Step();
    EXPECT_TRUE(world.IsLockReleased(struck));
    EXPECT_NEAR(-world.Velocity(struck).z, 3.0f, 0.3f);
}

struct RelockCase {
    const char* name;
    float speed;
    int steps;
    bool released;
};

class Relock : public testing::TestWithParam<RelockCase> {};

// Let go with no push, then drifting at a steady speed.
TEST_P(Relock, AReleasedBodyHoldsItsLockAgainAfterFifteenStepsBelowAFiftiethOfAUnit) {
    const RelockCase& c = GetParam();
    PhysicsWorld world;
    const BodyId box = LockedBox(world, glm::vec3(0.0f));
    world.AddExplosionForce(box, 0.0f, glm::vec3(0.0f), 0.0f);
    world.SetVelocity(box, glm::vec3(c.speed, 0.0f, 0.0f));
    for (int i = 0; i < c.steps; ++i)
        world.Step();
    EXPECT_EQ(world.IsLockReleased(box), c.released);
    if (!c.released) {
        EXPECT_EQ(world.Velocity(box).x, 0.0f) << "sideways speed cleared";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Relock,
                         testing::Values(RelockCase{"SlowFourteenSteps", 0.04f, 14, true},
                                         RelockCase{"SlowFifteenSteps", 0.04f, 15, false},
                                         RelockCase{"DriftingNeverRests", 0.06f, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SleepCase {
    const char* name;
    bool locked;
    float speed;
    float seconds;
    bool asleep;
};

class LockedSleep : public testing::TestWithParam<SleepCase> {};

TEST_P(LockedSleep, ALockedBodyAtRestSleepsAfterHalfASecondAnyOtherAfterTwo) {
    const SleepCase& c = GetParam();
    PhysicsWorld world;
    const BodyId box = LockedBox(world, glm::vec3(0.0f), c.locked);
    world.SetVelocity(box, glm::vec3(0.0f, c.speed, 0.0f));
    for (int i = 0; i < static_cast<int>(std::lround(c.seconds / PhysicsWorld::kStep)); ++i)
        world.Step();
    EXPECT_EQ(world.IsSleeping(box), c.asleep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockedSleep,
    testing::Values(SleepCase{"LockedAtRestAwakeAtFourTenths", true, 0.0f, 0.4f, false},
                    SleepCase{"LockedAtRestAsleepAtSixTenths", true, 0.0f, 0.6f, true},
                    SleepCase{"LockedJustBelowATenthSleeps", true, 0.09f, 0.6f, true},
                    SleepCase{"LockedJustAboveATenthStaysAwake", true, 0.11f, 3.0f, false},
                    SleepCase{"FreeAtRestAwakeAtOnePointNine", false, 0.0f, 1.9f, false},
                    SleepCase{"FreeAtRestAsleepAtTwoPointOne", false, 0.0f, 2.1f, true},
                    SleepCase{"FreeMovingAtATenthSleeps", false, 0.11f, 2.1f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Side by side and locked they never touch (their pair is skipped); released and pushed, one
// stops at the other instead of passing through it.
TEST(Strikes, ACellLetGoHitsTheNeighbourItStoodBesideWhileLocked) {
    PhysicsWorld world;
    const BodyId left = LockedBox(world, glm::vec3(-1.01f, 0.0f, 0.0f));
    const BodyId right = LockedBox(world, glm::vec3(1.01f, 0.0f, 0.0f));
    for (int i = 0; i < 10; ++i)
        world.Step();
    world.AddExplosionForce(left, 0.0f, glm::vec3(0.0f), 0.0f);
    world.SetVelocity(left, glm::vec3(1.0f, 0.0f, 0.0f));
    for (int i = 0; i < 50; ++i)
        world.Step();
    EXPECT_LT(world.BodyPose(left).position.x, -0.02f);
    EXPECT_FALSE(world.IsLockReleased(right)) << "a touch at 1 unit/s is no strike";
}
