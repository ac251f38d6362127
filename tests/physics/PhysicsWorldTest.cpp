/*
 * Drives the physics world directly, without scene objects, and compares its answers with values
 * worked out by hand. Each test makes its own world, fills it with bodies and colliders and
 * advances it by calling Step, 0.02 s at a time; refusals, settings and overlap queries are
 * answered without a step. Tables of named cases feed the parameterized tests, so a new case is
 * one more row with its expected result. Captured log text shows that refused input is reported
 * under its owner's name.
 */
#include "Boxes.h"

#include "platform/Log.h"
#include "support/NamedCases.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace platform;
using boxes::Box;
using boxes::DynamicBox;
using boxes::StaticBox;

namespace {

using testsupport::PrintTo;

// NaN compares false with every number, so a check such as mass <= 0 would let it through; that is
// why it is tried next to 0 and -1.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A floating box body (no gravity) of the given mass at a position.
struct Floating {
    // Borrowed, so the world has to outlive this helper. Nothing is removed from the world when
    // the helper goes.
    PhysicsWorld& world;
    BodyId body;
    ColliderId box;

    Floating(PhysicsWorld& w, glm::vec3 at, float mass = 1.0f, glm::vec3 size = glm::vec3(2.0f))
        : world(w) {
        BodyDef def;
        def.name = "floater";
        def.pose.position = at;
        def.mass = mass;
        def.useGravity = false;
        const Box made = DynamicBox(world, def, size);
        body = made.body;
        box = made.collider;
    }
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    glm::vec3 beforeStep;  // velocity right after the call
    glm::vec3 afterTwoSteps;
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

// The mode decides when and how the 10 counts on a mass of 2. An impulse gives 10 / 2 = 5 at once,
// a velocity change gives 10 whatever the mass, and a force shows nothing until a step has run.
// Two steps are taken because a force kept for the second one would give 0.2 instead of 0.1.
TEST_P(ForceModes, PushOfTenOnMassTwo) {
    PhysicsWorld world;
    Floating f(world, glm::vec3(0.0f));
    world.SetMass(f.body, 2.0f);
    world.AddForce(f.body, glm::vec3(10.0f, 0.0f, 0.0f), GetParam().mode);
    EXPECT_NEAR(glm::distance(world.Velocity(f.body), GetParam().beforeStep), 0.0f, 1e-5f);
    world.Step();
    world.Step();
    EXPECT_NEAR(glm::distance(world.Velocity(f.body), GetParam().afterTwoSteps), 0.0f, 1e-5f);
}

// A continuous push acts in one step only: 10 * 0.02 / 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    testing::Values(ForceCase{"Force", ForceMode::Force, glm::vec3(0.0f),
                              glm::vec3(0.1f, 0.0f, 0.0f)},
                    ForceCase{"Impulse", ForceMode::Impulse, glm::vec3(5.0f, 0.0f, 0.0f),
                              glm::vec3(5.0f, 0.0f, 0.0f)},
                    ForceCase{"VelocityChange", ForceMode::VelocityChange,
                              glm::vec3(10.0f, 0.0f, 0.0f), glm::vec3(10.0f, 0.0f, 0.0f)}),
    testsupport::ByName());

TEST(Forces, KinematicBodiesIgnoreForcesAndLockedOnesMoveOnlyVertically) {
    PhysicsWorld world;
    Floating kinematic(world, glm::vec3(0.0f));
    world.SetKinematic(kinematic.body, true);
    world.AddForce(kinematic.body, glm::vec3(100.0f), ForceMode::VelocityChange);
    Floating locked(world, glm::vec3(10.0f, 0.0f, 0.0f));
    world.SetVerticalLock(locked.body, true);
    // Of (3, 4, 5) only the 4 survives the lock, and the spin set next is dropped altogether,
    // since a locked body neither slides nor turns.
    world.AddForce(locked.body, glm::vec3(3.0f, 4.0f, 5.0f), ForceMode::VelocityChange);
    world.SetAngularVelocity(locked.body, glm::vec3(1.0f));
    world.Step();
    EXPECT_EQ(world.BodyPose(kinematic.body).position, glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(world.Velocity(locked.body), glm::vec3(0.0f, 4.0f, 0.0f)), 0.0f,
                1e-5f);
    EXPECT_EQ(world.AngularVelocity(locked.body), glm::vec3(0.0f));
}

// Friction 0.5 on both sides (0.25 together): a box of size 2 on a static slab, let settle for
// 0.2 s, then the way it travels along the slab in 1 s.
struct SlideCase {
    const char* name;
    float slopeDegrees;
    float push;  // speed along the slab given after settling
    float travelMin, travelMax;
};

class Slides : public testing::TestWithParam<SlideCase> {};

TEST_P(Slides, FrictionHoldsOrSlowsAFreeBox) {
    const SlideCase& c = GetParam();
    PhysicsWorld world;
    const glm::quat tilt = glm::angleAxis(glm::radians(c.slopeDegrees), glm::vec3(0, 0, 1));
    ColliderDef slab;
    slab.name = "slab";
    slab.size = glm::vec3(40.0f, 1.0f, 40.0f);
    slab.pose.rotation = tilt;
    ASSERT_TRUE(world.CreateCollider(slab));
    BodyDef def;
    def.name = "box";
    // Box and slab share the tilt. The box starts 1.5 along the slab's normal, half the slab plus
    // half the box, so it rests on the surface without dropping.
    def.pose = {tilt * glm::vec3(0.0f, 1.5f, 0.0f), tilt};
    const auto [body, box] = DynamicBox(world, def, glm::vec3(2.0f));
    ASSERT_TRUE(box);
    for (int i = 0; i < 10; ++i)
        world.Step();
    const glm::vec3 along = tilt * glm::vec3(1.0f, 0.0f, 0.0f);
    world.SetVelocity(body, world.Velocity(body) + along * c.push);
    const glm::vec3 start = world.BodyPose(body).position;
    for (int i = 0; i < 50; ++i)
        world.Step();
    const float travel = glm::distance(world.BodyPose(body).position, start);
    EXPECT_GE(travel, c.travelMin);
    EXPECT_LE(travel, c.travelMax);
}

// Without friction the three would travel 2, 1.2 and 3.4.
INSTANTIATE_TEST_SUITE_P(
    Friction, Slides,
    testing::Values(SlideCase{"PushOnLevelGroundStops", 0.0f, 2.0f, 0.6f, 1.1f},
                    SlideCase{"GentleSlopeHolds", 10.0f, 0.0f, 0.0f, 0.05f},
                    SlideCase{"SteepSlopeSlidesSlowed", 30.0f, 0.0f, 1.5f, 2.4f}),
    testsupport::ByName());

// A box that may only move up and down but turn freely, spinning on a floor: friction at its
// corners is all that stops the spin (angular damping alone leaves it at about 2.85).
TEST(Friction, StopsTheSpinOfABoxThatCannotSlide) {
    PhysicsWorld world;
    ASSERT_TRUE(StaticBox(world, glm::vec3(0.0f), glm::vec3(40.0f, 1.0f, 40.0f)));
    BodyDef def;
    def.name = "spinner";
    def.pose.position = glm::vec3(0.0f, 1.5f, 0.0f);
    // Kept awake, so that a spin that ends has been braked by the contacts and not cut off by
    // sleep.
    def.canSleep = false;
    def.constraints.freezePositionX = true;
    def.constraints.freezePositionZ = true;
    const auto [body, box] = DynamicBox(world, def, glm::vec3(2.0f));
    ASSERT_TRUE(box);
    for (int i = 0; i < 10; ++i)
        world.Step();
    world.SetAngularVelocity(body, glm::vec3(0.0f, 3.0f, 0.0f));
    for (int i = 0; i < 50; ++i)
        world.Step();
    EXPECT_LT(glm::length(world.AngularVelocity(body)), 0.5f);
}

struct ExplosionCase {
    const char* name;
    glm::vec3 centre;
    float radius;
    glm::vec3 velocity;  // after one step, of a mass-1 box of size 2 at (10, 0, 0)
};

class Explosions : public testing::TestWithParam<ExplosionCase> {};

// The velocity after one step is the force times 0.02 on a mass of 1. The near face is at x = 9,
// so radius 8.9 just misses it, while radius 0 means no falloff and gives 100 * 0.02 = 2. From
// inside, at 10.5, the push keeps its full strength and points from the explosion to the centre of
// mass at 10, hence -2. These pushes pass through the centre, so no spin may appear.
TEST_P(Explosions, PushFallsOffWithDistanceToTheClosestSurfacePoint) {
    const ExplosionCase& c = GetParam();
    PhysicsWorld world;
    Floating f(world, glm::vec3(10.0f, 0.0f, 0.0f));
    world.AddExplosionForce(f.body, 100.0f, c.centre, c.radius);
    world.Step();
    EXPECT_NEAR(glm::distance(world.Velocity(f.body), c.velocity), 0.0f, 1e-4f)
        << world.Velocity(f.body).x;
    EXPECT_NEAR(glm::length(world.AngularVelocity(f.body)), 0.0f, 1e-5f);
}

// The surface nearest the origin is 9 away: 100 * (1 - 9 / 20) * 0.02 = 1.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Explosions,
    testing::Values(ExplosionCase{"Falloff", glm::vec3(0.0f), 20.0f, glm::vec3(1.1f, 0.0f, 0.0f)},
                    ExplosionCase{"OutOfRadius", glm::vec3(0.0f), 8.9f, glm::vec3(0.0f)},
                    ExplosionCase{"RadiusZeroIsFullForce", glm::vec3(0.0f), 0.0f,
                                  glm::vec3(2.0f, 0.0f, 0.0f)},
                    ExplosionCase{"InsideActsAtTheCentreOfMass", glm::vec3(10.5f, 0.0f, 0.0f), 5.0f,
                                  glm::vec3(-2.0f, 0.0f, 0.0f)}),
    testsupport::ByName());

TEST(Explosions, OffCentrePushSpinsTheBodyAndReleasesTheLock) {
    PhysicsWorld world;
    Floating f(world, glm::vec3(10.0f, 0.0f, 0.0f));
    world.SetVerticalLock(f.body, true);
    // Height 0.8 is within the box's side, which spans -1 to 1, so the push runs straight along x
    // but 0.8 above the centre of mass. Radius 0 keeps it at full strength.
    world.AddExplosionForce(f.body, 100.0f, glm::vec3(0.0f, 0.8f, 0.0f), 0.0f);
    world.Step();
    EXPECT_TRUE(world.IsLockReleased(f.body));
    EXPECT_TRUE(world.VerticalLock(f.body)) << "the setting stays";
    EXPECT_GT(world.Velocity(f.body).x, 1.9f);
    // Pushed along +x at (9, 0.8, 0): the body turns about -z.
    EXPECT_LT(world.AngularVelocity(f.body).z, -0.1f);
}

TEST(Refusals, BadDefinitionsAreRefusedWithTheOwnerNamed) {
    LogCapture log;
    PhysicsWorld world;
    BodyDef body;
    body.name = "Cell (3)";
    for (float mass : {0.0f, -1.0f, kNaN}) {
        body.mass = mass;
        EXPECT_FALSE(world.CreateBody(body)) << mass;
    }
    // Back to a valid mass, so that the refusal below can only be due to the position.
    body.mass = 1.0f;
    body.pose.position.x = kNaN;
    EXPECT_FALSE(world.CreateBody(body));

    // Each entry breaks one rule and keeps the defaults otherwise: a flat and a negative box, a
    // sphere without radius, a flat scale, a broken rotation, and layer 32, one past the last of 0
    // to 31.
    ColliderDef bad[6];
    bad[0].size = glm::vec3(1.0f, 0.0f, 1.0f);
    bad[1].size = glm::vec3(-1.0f);
    bad[2].shape = ShapeKind::Sphere;
    bad[2].radius = 0.0f;
    bad[3].scale = glm::vec3(1.0f, 0.0f, 1.0f);
    bad[4].pose.rotation.w = kNaN;
    bad[5].layer = 32;
    for (ColliderDef& def : bad) {
        def.name = "Cell (3)";
        EXPECT_FALSE(world.CreateCollider(def));
    }
    const auto errors = log.Texts(LogLevel::Error);
    // Four bodies, three for the mass and one for the position, and six colliders: one message per
    // refusal.
    ASSERT_EQ(errors.size(), 10u);
    for (const std::string& e : errors)
        EXPECT_NE(e.find("'Cell (3)'"), std::string::npos) << e;
}

TEST(Refusals, BadChangesKeepTheLastGoodStateAndTheWorldRuns) {
    LogCapture log;
    PhysicsWorld world;
    Floating f(world, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(world.SetBodyPose(f.body, Pose{glm::vec3(kNaN)}));
    EXPECT_FALSE(world.SetMass(f.body, -2.0f));
    // Let in, this would turn the velocity and then the position into NaN at the next step; the
    // exact position check below would catch it.
    world.AddForce(f.body, glm::vec3(kNaN));
    ColliderDef shrunk = *world.Definition(f.box);
    shrunk.size.y = 0.0f;
    EXPECT_FALSE(world.ChangeCollider(f.box, shrunk));
    world.Step();
    EXPECT_EQ(world.BodyPose(f.body).position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(world.Mass(f.body), 1.0f);
    EXPECT_EQ(world.Definition(f.box)->size, glm::vec3(2.0f));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 4u);
}

TEST(Layers, BodiesPassThroughLayersThatDoNotCollide) {
    PhysicsWorld world;
    world.SetLayerCollision(3, 9, false);
    StaticBox(world, glm::vec3(0.0f), glm::vec3(10.0f, 1.0f, 10.0f), false, 3);
    StaticBox(world, glm::vec3(20.0f, 0.0f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f), false, 3);
    BodyDef def;
    def.name = "faller";
    // Returns both ids, since the layer is changed later through the collider. The default box has
    // size 1, so on a slab with its top at 0.5 it comes to rest at 1.0.
    const auto drop = [&](glm::vec3 at, int layer) {
        def.pose.position = at;
        const BodyId id = world.CreateBody(def);
        ColliderDef c;
        c.name = "faller";
        c.body = id;
        c.layer = layer;
        return std::pair{id, world.CreateCollider(c)};
    };
    const auto [passes, passesBox] = drop(glm::vec3(0.0f, 2.0f, 0.0f), 9);
    const auto [rests, restsBox] = drop(glm::vec3(20.0f, 2.0f, 0.0f), 0);
    // One second: a fall of 4.9 takes the passing box from 2 to about -2.9, while the other lands
    // after 0.45 s and has time to settle.
    for (int i = 0; i < 50; ++i)
        world.Step();
    EXPECT_LT(world.BodyPose(passes).position.y, -1.0f);
    EXPECT_NEAR(world.BodyPose(rests).position.y, 1.0f, 0.01f);

    // Moving the resting one onto the passing layer at run time lets it fall too.
    ColliderDef moved = *world.Definition(restsBox);
    moved.layer = 9;
    world.ChangeCollider(restsBox, moved);
    for (int i = 0; i < 50; ++i)
        world.Step();
    EXPECT_LT(world.BodyPose(rests).position.y, -1.0f);
}

// What is done with the collider between the end of its body and the next step. The gap matters
// because queries and changes must work before the world has stepped again.
enum class AfterTheBody { Nothing, AskedFor, Changed, Destroyed };

struct BodyEndCase {
    const char* name;
    bool parked;  // DestroyBodyBeforeColliders instead of DestroyBody
    AfterTheBody next;
};

class BodyEnds : public testing::TestWithParam<BodyEndCase> {};

// A box asleep on a kinematic carrier: when the carrier's body goes, the box wakes; the
// carrier's collider holds it up as a static collider until it is destroyed too, whichever way
// the body went and whatever was done with the collider in between.
TEST_P(BodyEnds, TheBoxOnTopWakesAndRestsOnTheColliderUntilItGoes) {
    const BodyEndCase& c = GetParam();
    PhysicsWorld world;
    BodyDef carrierDef;
    carrierDef.name = "carrier";
    carrierDef.isKinematic = true;
    const BodyId carrier = world.CreateBody(carrierDef);
    ColliderDef plate;
    plate.name = "carrier";
    plate.size = glm::vec3(4.0f, 1.0f, 4.0f);
    plate.body = carrier;
    const ColliderId collider = world.CreateCollider(plate);
    BodyDef boxDef;
    boxDef.name = "box";
    boxDef.pose.position = glm::vec3(0.0f, 1.0f, 0.0f);
    const BodyId box = DynamicBox(world, boxDef).body;
    // Sleep is waited for, with 400 steps or 8 s as the limit, because the wake-up checked below
    // means nothing for a box that is still awake.
    for (int i = 0; i < 400 && !world.IsSleeping(box); ++i)
        world.Step();
    ASSERT_TRUE(world.IsSleeping(box));
    const float resting = world.BodyPose(box).position.y;

    if (c.parked) {
        world.DestroyBodyBeforeColliders(carrier);
    } else {
        world.DestroyBody(carrier);
    }
    // No step has run since the body went, so the wake-up has to happen in the destroying call
    // itself; a box left asleep could hang in the air once its support is gone.
    EXPECT_FALSE(world.IsSleeping(box));
    ASSERT_TRUE(world.IsValid(collider));
    EXPECT_FALSE(world.Definition(collider)->body);
    const std::vector<ColliderId> plateOnly{collider};
    // Inside the plate, which spans 2 to each side, and clear of the box, which spans 0.5, so a
    // query here reports the plate alone.
    const glm::vec3 besideTheBox(1.5f, 0.0f, 1.5f);
    switch (c.next) {
        case AfterTheBody::Nothing:
            break;
        case AfterTheBody::AskedFor:
            EXPECT_EQ(world.OverlapSphere(besideTheBox, 0.1f), plateOnly);
            break;
        case AfterTheBody::Changed: {
            ColliderDef moved = *world.Definition(collider);
            // Shifted by 0.5 the plate spans -1.5 to 2.5, so it is still under the box and still
            // covers the query point at 1.5.
            moved.pose.position.x = 0.5f;
            EXPECT_TRUE(world.ChangeCollider(collider, moved));
            break;
        }
        case AfterTheBody::Destroyed:
            world.DestroyCollider(collider);
            break;
    }
    for (int i = 0; i < 25; ++i)
        world.Step();
    if (c.next == AfterTheBody::Destroyed) {
        EXPECT_LT(world.BodyPose(box).position.y, resting - 0.5f);
        EXPECT_TRUE(world.OverlapSphere(besideTheBox, 0.1f).empty());
    } else {
        EXPECT_NEAR(world.BodyPose(box).position.y, resting, 1e-3f);
        EXPECT_EQ(world.OverlapSphere(besideTheBox, 0.1f), plateOnly);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BodyEnds,
    testing::Values(BodyEndCase{"ColliderKept", false, AfterTheBody::Nothing},
                    BodyEndCase{"ColliderDestroyed", false, AfterTheBody::Destroyed},
                    BodyEndCase{"ParkedColliderKept", true, AfterTheBody::Nothing},
                    BodyEndCase{"ParkedColliderAskedFor", true, AfterTheBody::AskedFor},
                    BodyEndCase{"ParkedColliderChanged", true, AfterTheBody::Changed},
                    BodyEndCase{"ParkedColliderDestroyed", true, AfterTheBody::Destroyed}),
    testsupport::ByName{});

// A body's trigger reaching past its solid box: the trigger's static copy wakes what it reaches
// when the body goes, parked or not.
TEST(BodyEnd, WakesWhatItsTriggerReaches) {
    for (const bool parked : {false, true}) {
        PhysicsWorld world;
        StaticBox(world, glm::vec3(0.0f), glm::vec3(20.0f, 1.0f, 20.0f));
        BodyDef boxDef;
        boxDef.name = "neighbour";
        boxDef.pose.position = glm::vec3(5.0f, 1.0f, 0.0f);
        const BodyId neighbour = DynamicBox(world, boxDef).body;
        BodyDef carrierDef;
        carrierDef.name = "carrier";
        carrierDef.isKinematic = true;
        carrierDef.pose.position = glm::vec3(0.0f, 1.0f, 0.0f);
        const BodyId carrier = world.CreateBody(carrierDef);
        ColliderDef part;
        part.name = "carrier";
        part.body = carrier;
        // The solid part reaches 0.5 to each side, far from the neighbour, which starts at 4.5.
        // The trigger of length 10 added next reaches 5.0, so it alone overlaps the neighbour.
        world.CreateCollider(part);
        part.isTrigger = true;
        part.size = glm::vec3(10.0f, 1.0f, 1.0f);
        world.CreateCollider(part);
        for (int i = 0; i < 400 && !world.IsSleeping(neighbour); ++i)
            world.Step();
        ASSERT_TRUE(world.IsSleeping(neighbour));
        if (parked) {
            world.DestroyBodyBeforeColliders(carrier);
        } else {
            world.DestroyBody(carrier);
        }
        EXPECT_FALSE(world.IsSleeping(neighbour)) << (parked ? "parked" : "made static");
    }
}

TEST(Overlap, SphereFindsEveryColliderOnceTriggersIncludedAndHonoursTheMask) {
    PhysicsWorld world;
    const ColliderId ground = StaticBox(world, glm::vec3(0.0f), glm::vec3(4.0f, 1.0f, 4.0f));
    const ColliderId sensor =
        StaticBox(world, glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(1.0f), true, 5);
    StaticBox(world, glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(1.0f));  // far away
    // A body with two solid boxes side by side.
    BodyDef def;
    def.name = "pair";
    def.useGravity = false;
    def.pose.position = glm::vec3(3.0f, 1.0f, 0.0f);
    const BodyId body = world.CreateBody(def);
    ColliderDef part;
    part.name = "pair";
    part.body = body;
    part.size = glm::vec3(1.0f);
    part.pose.position = glm::vec3(-0.5f, 0.0f, 0.0f);
    const ColliderId left = world.CreateCollider(part);
    part.pose.position = glm::vec3(0.5f, 0.0f, 0.0f);
    const ColliderId right = world.CreateCollider(part);
    part.pose.position = glm::vec3(5.0f, 0.0f, 0.0f);  // out of reach, on the same body
    world.CreateCollider(part);

    // From (1, 1.5, 0) the ground is 1.0 away, the sensor 0.5, the left part 1.0 and the right
    // part 2.0, all within 2.6; the third part is 6.5 away and the far box more than 8. Left and
    // right share a body and must still be reported one by one. No step has run, so new colliders
    // have to be found at once.
    auto found = world.OverlapSphere(glm::vec3(1.0f, 1.5f, 0.0f), 2.6f);
    std::sort(found.begin(), found.end());
    std::vector<ColliderId> expected{ground, sensor, left, right};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);

    found = world.OverlapSphere(glm::vec3(1.0f, 1.5f, 0.0f), 2.6f, ~(1u << 5));
    EXPECT_EQ(std::count(found.begin(), found.end(), sensor), 0);
    EXPECT_EQ(found.size(), 3u);
    // Touching counts: the ground's top face is at 0.5.
    EXPECT_EQ(world.OverlapSphere(glm::vec3(0.0f, 1.5f, 0.0f), 1.0f, 1u).size(), 1u);
}

}  // namespace
