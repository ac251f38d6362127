/*
 * Checks when the physics world reports that two colliders begin or stop overlapping, if at least
 * one of them is a trigger. Tests place colliders, step the world and count the Enter and Exit
 * events gathered over all steps so far. They cover which kinds of pair qualify, what happens to
 * an ongoing overlap when a collider is destroyed, disabled, replaced or turned into a trigger,
 * which part of a compound body is named, and whether sleeping bodies still notice arrivals.
 * Changes made between steps show up as events only in the steps that follow.
 */
#include "Boxes.h"

#include "platform/physics/detail/PhysicsWorld.h"
#include "support/NamedCases.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

using testsupport::PrintTo;

// Gathers events across steps. Step appends what each world step returns, so counts cover the
// whole test unless events is cleared, and an Enter repeated in a later step would show up as a
// count of 2.
struct Recorder {
    std::vector<TriggerEvent> events;
    void Step(PhysicsWorld& world, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            const auto& e = world.Step();
            events.insert(events.end(), e.begin(), e.end());
        }
    }
    // Enter/exit count of the pair, in either order.
    int Count(TriggerPhase phase, ColliderId a, ColliderId b) const {
        int n = 0;
        for (const TriggerEvent& e : events) {
            const bool same = (e.first == a && e.second == b) || (e.first == b && e.second == a);
            n += same && e.phase == phase;
        }
        return n;
    }
};

// For a static collider the body stays unset; tests use that to tell whether to move the body or
// the collider itself.
struct Made {
    BodyId body;
    ColliderId collider;
};

enum class Kind { Static, Kinematic, Dynamic };

// A static part has no body, so its place goes into the collider's own pose. Otherwise the body
// takes the place and the collider sits at the body's origin. Gravity is off so that a dynamic
// part stays where it was put while the world steps.
Made Make(PhysicsWorld& world, Kind kind, glm::vec3 at, bool trigger,
          glm::vec3 size = glm::vec3(1.0f)) {
    ColliderDef c;
    c.name = "part";
    c.size = size;
    c.isTrigger = trigger;
    Made made;
    if (kind == Kind::Static) {
        c.pose.position = at;
    } else {
        BodyDef b;
        b.name = "part";
        b.pose.position = at;
        b.isKinematic = kind == Kind::Kinematic;
        b.useGravity = false;
        made.body = world.CreateBody(b);
        c.body = made.body;
    }
    made.collider = world.CreateCollider(c);
    return made;
}

struct PairCase {
    const char* name;
    Kind mover, other;
    bool moverTrigger, otherTrigger;
    bool reports;
};

// Expects a report when at least one collider is a trigger and at least one belongs to a body. Two
// kinematic bodies therefore qualify, while two static colliders do not, even with a trigger
// between them.
class TriggerPairs : public testing::TestWithParam<PairCase> {};

// The mover is placed into the other, held there, then taken out again.
TEST_P(TriggerPairs, EnterAndExitOnceWhenThePairQualifies) {
    const PairCase& c = GetParam();
    PhysicsWorld world;
    const Made mover = Make(world, c.mover, glm::vec3(5.0f, 0.0f, 0.0f), c.moverTrigger);
    const Made other = Make(world, c.other, glm::vec3(0.0f), c.otherTrigger, glm::vec3(2.0f));
    // Moves the mover by its body if it has one. A static mover is moved by changing a copy of its
    // definition, which leaves its id the same for the counts below.
    const auto place = [&](glm::vec3 at) {
        if (mover.body) {
            world.SetBodyPose(mover.body, Pose{at});
        } else {
            ColliderDef def = *world.Definition(mover.collider);
            def.pose.position = at;
            world.ChangeCollider(mover.collider, def);
        }
    };
    Recorder r;
    r.Step(world, 3);
    // At x = 5 the mover spans 4.5 to 5.5 and the other -1 to 1, so nothing may be reported yet.
    EXPECT_TRUE(r.events.empty());
    place(glm::vec3(0.5f, 0.0f, 0.0f));
    r.Step(world, 5);
    // At x = 0.5 the mover spans 0 to 1, inside the other. Five steps of overlap must still give a
    // single Enter.
    EXPECT_EQ(r.Count(TriggerPhase::Enter, mover.collider, other.collider), c.reports ? 1 : 0);
    place(glm::vec3(5.0f, 0.0f, 0.0f));
    r.Step(world, 5);
    EXPECT_EQ(r.Count(TriggerPhase::Exit, mover.collider, other.collider), c.reports ? 1 : 0);
    // The total also rules out a second Enter, an early Exit or an event for some other pair of
    // ids.
    EXPECT_EQ(r.events.size(), c.reports ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerPairs,
    testing::Values(
        PairCase{"DynamicIntoStaticTrigger", Kind::Dynamic, Kind::Static, false, true, true},
        PairCase{"DynamicTriggerOverKinematic", Kind::Dynamic, Kind::Kinematic, true, false, true},
        PairCase{"KinematicTriggers", Kind::Kinematic, Kind::Kinematic, true, true, true},
        PairCase{"KinematicIntoStaticTrigger", Kind::Kinematic, Kind::Static, false, true, true},
        PairCase{"StaticIntoStaticTrigger", Kind::Static, Kind::Static, false, true, false},
        PairCase{"NoTriggerNoReport", Kind::Kinematic, Kind::Dynamic, false, false, false}),
    testsupport::ByName());

// The zone spans -2 to 2 and holds both visitors, one on each side with a gap between them. One is
// then destroyed and the other disabled, and the total staying at 2 shows that neither sends an
// Exit.
TEST(TriggerPairs, DestroyedOrDisabledColliderSendsNoExit) {
    PhysicsWorld world;
    const Made zone = Make(world, Kind::Static, glm::vec3(0.0f), true, glm::vec3(4.0f));
    const Made a = Make(world, Kind::Kinematic, glm::vec3(1.0f, 0.0f, 0.0f), false);
    const Made b = Make(world, Kind::Kinematic, glm::vec3(-1.0f, 0.0f, 0.0f), false);
    Recorder r;
    r.Step(world, 2);
    ASSERT_EQ(r.Count(TriggerPhase::Enter, zone.collider, a.collider), 1);
    ASSERT_EQ(r.Count(TriggerPhase::Enter, zone.collider, b.collider), 1);
    world.DestroyCollider(a.collider);
    ColliderDef off = *world.Definition(b.collider);
    off.enabled = false;
    world.ChangeCollider(b.collider, off);
    r.Step(world, 3);
    EXPECT_EQ(r.events.size(), 2u);
    // Enabled again inside the zone, it enters again.
    off.enabled = true;
    world.ChangeCollider(b.collider, off);
    r.Step(world, 1);
    // Two in all: the Enter from the start of the test and the new one.
    EXPECT_EQ(r.Count(TriggerPhase::Enter, zone.collider, b.collider), 2);
}

// A collider made in the slot of one destroyed while overlapping, at the same place, is a new
// pair: it enters, though the world finds the same two slots touching as before.
TEST(TriggerPairs, ColliderMadeInTheSlotOfADestroyedOneEnters) {
    PhysicsWorld world;
    const Made zone = Make(world, Kind::Static, glm::vec3(0.0f), true, glm::vec3(4.0f));
    const Made a = Make(world, Kind::Kinematic, glm::vec3(1.0f, 0.0f, 0.0f), false);
    Recorder r;
    r.Step(world, 2);
    ASSERT_EQ(r.Count(TriggerPhase::Enter, zone.collider, a.collider), 1);
    // Copied before the collider is destroyed. The copy still names the body, which outlives its
    // collider, so the new collider lands in the same place.
    const ColliderDef def = *world.Definition(a.collider);
    world.DestroyCollider(a.collider);
    const ColliderId again = world.CreateCollider(def);
    // The test means nothing unless the slot is reused, hence the assert. No step runs between
    // destroying and creating, so the world never steps with the slot empty.
    ASSERT_EQ(again.index, a.collider.index);
    r.Step(world, 1);
    // The recorder still holds the old collider's Enter, so a count of 1 also needs the two ids to
    // compare unequal although their index is the same.
    EXPECT_EQ(r.Count(TriggerPhase::Enter, zone.collider, again), 1);
}

TEST(TriggerPairs, ReportsTheChildColliderOfACompoundBody) {
    PhysicsWorld world;
    BodyDef def;
    def.name = "pair";
    def.isKinematic = true;
    const BodyId body = world.CreateBody(def);
    ColliderDef part;
    part.name = "pair";
    part.body = body;
    part.pose.position = glm::vec3(-3.0f, 0.0f, 0.0f);
    const ColliderId left = world.CreateCollider(part);
    part.pose.position = glm::vec3(3.0f, 0.0f, 0.0f);
    const ColliderId right = world.CreateCollider(part);
    const Made zone = Make(world, Kind::Static, glm::vec3(3.0f, 0.0f, 0.0f), true);
    Recorder r;
    r.Step(world, 2);
    EXPECT_EQ(r.Count(TriggerPhase::Enter, zone.collider, right), 1);
    EXPECT_EQ(r.Count(TriggerPhase::Enter, zone.collider, left), 0);
    // Part poses are relative to the body. Moving it by 6 takes the left part from -3 to 3, onto
    // the zone, and the right part from 3 to 9, so one leaves as the other enters.
    world.SetBodyPose(body, Pose{glm::vec3(6.0f, 0.0f, 0.0f)});
    r.Step(world, 2);
    EXPECT_EQ(r.Count(TriggerPhase::Exit, zone.collider, right), 1);
    EXPECT_EQ(r.Count(TriggerPhase::Enter, zone.collider, left), 1);
}

TEST(TriggerPairs, SwitchingToTriggerKeepsTheOngoingPair) {
    PhysicsWorld world;
    const Made zone = Make(world, Kind::Static, glm::vec3(0.0f), true, glm::vec3(4.0f));
    const Made ball = Make(world, Kind::Dynamic, glm::vec3(0.0f), false);
    Recorder r;
    r.Step(world, 2);
    ColliderDef def = *world.Definition(ball.collider);
    def.isTrigger = true;
    ASSERT_TRUE(world.ChangeCollider(ball.collider, def));
    r.Step(world, 2);
    EXPECT_EQ(r.Count(TriggerPhase::Enter, zone.collider, ball.collider), 1);
    // The Enter came while the ball was still solid; the change may add neither an Exit nor a
    // second Enter.
    EXPECT_EQ(r.events.size(), 1u);
}

// A crate asleep on the ground with a sensor around it; whatever comes into the sensor is seen
// although both the crate and its sensor sleep.
class SleepingSensor : public testing::Test {
protected:
    SleepingSensor() {
        ground = Make(world, Kind::Static, glm::vec3(0.0f), false, glm::vec3(20.0f, 1.0f, 20.0f));
        BodyDef def;
        def.name = "crate";
        def.pose.position = glm::vec3(0.0f, 1.0f, 0.0f);
        crate = boxes::DynamicBox(world, def).body;
        ColliderDef c;
        c.name = "crate";
        c.body = crate;
        c.isTrigger = true;
        c.size = glm::vec3(3.0f);
        sensor = world.CreateCollider(c);
        // 200 steps are four seconds, longer than the two a body at rest without the vertical lock
        // needs to fall asleep.
        recorder.Step(world, 200);
        // The sensor reaches from about y = -0.5 to 2.5 and so overlaps the ground, whose top is
        // at 0.5. Clearing drops that Enter, leaving the tests only what happens after the crate
        // sleeps.
        recorder.events.clear();
    }

    PhysicsWorld world;
    Made ground;
    BodyId crate;
    ColliderId sensor;
    Recorder recorder;
};

TEST_F(SleepingSensor, SeesAKinematicBodyMovedIn) {
    ASSERT_TRUE(world.IsSleeping(crate));
    const Made visitor = Make(world, Kind::Kinematic, glm::vec3(10.0f, 1.0f, 0.0f), false);
    recorder.Step(world, 100);  // the visitor falls asleep too
    // From x = 10, well outside the sensor's reach of 1.5, to a place inside it.
    world.SetBodyPose(visitor.body, Pose{glm::vec3(1.0f, 1.0f, 0.0f)});
    recorder.Step(world, 2);
    EXPECT_EQ(recorder.Count(TriggerPhase::Enter, sensor, visitor.collider), 1);
}

TEST_F(SleepingSensor, SeesAStaticColliderPlacedInIt) {
    ASSERT_TRUE(world.IsSleeping(crate));
    // Spans 1.1 to 1.3 in x and 1.9 to 2.1 in y: within the sensor but clear of the ground. Being
    // static, it brings no body of its own into the sensor.
    const Made post =
        Make(world, Kind::Static, glm::vec3(1.2f, 2.0f, 0.0f), false, glm::vec3(0.2f));
    recorder.Step(world, 3);
    EXPECT_EQ(recorder.Count(TriggerPhase::Enter, sensor, post.collider), 1);
}

TEST_F(SleepingSensor, IsSeenByAStaticTriggerPlacedOverIt) {
    ASSERT_TRUE(world.IsSleeping(crate));
    const Made zone = Make(world, Kind::Static, glm::vec3(0.0f, 1.0f, 0.0f), true, glm::vec3(4.0f));
    recorder.Step(world, 3);
    EXPECT_EQ(recorder.Count(TriggerPhase::Enter, zone.collider, sensor), 1);
    // The zone reaches down to y = -1 and overlaps the ground too, but both are static, so that
    // pair is not reported.
    EXPECT_EQ(recorder.Count(TriggerPhase::Enter, zone.collider, ground.collider), 0);
    EXPECT_EQ(recorder.events.size(), 2u);  // with the crate's box and with its sensor
}

}  // namespace
