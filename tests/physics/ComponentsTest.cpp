/*
 * Plays small scenes frame by frame and checks that colliders and bodies added to scene objects
 * move them and report contacts as expected. A test builds its objects with the fixture's helpers,
 * lets frames run, then reads transforms back or takes the journal of trigger messages. Motion and
 * messages are checked after a frame has run, whereas the body a collider belongs to can be read
 * at once. Fifty frames make one second, 0.02 s each, and the expected distances follow from that.
 */
#include "SceneFixture.h"

#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Instantiate.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

using namespace platform;
using namespace physicstest;

namespace {

// Writes "<object>.<Enter|Exit>(<other collider's object>)".
class TriggerLog : public Component {
public:
    explicit TriggerLog(Journal* journal) : m_journal(journal) {}
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    std::function<void(Collider&)> onEnter;

private:
    void Note(const char* what, Collider& other) {
        m_journal->push_back(GetGameObject().Name() + "." + what + "(" +
                             other.GetGameObject().Name() + ")");
        // The entry is written before the callback runs, so a callback that destroys the other
        // object still leaves its message in the journal. The second letter tells the two messages
        // apart: 'n' in Enter, 'x' in Exit.
        if (onEnter && what[1] == 'n') onEnter(other);
    }
    Journal* m_journal;
};

class PhysicsComponents : public SceneTest {
protected:
    GameObject& Box(std::string name, glm::vec3 at, GameObject* parent = nullptr) {
        GameObject& object = Make(std::move(name), parent);
        object.GetTransform().SetPosition(at);
        object.AddComponent<BoxCollider>();
        return object;
    }
    // Both switches are set before a frame can run, so no step sees the body with its default
    // settings.
    Rigidbody& Body(GameObject& object, bool kinematic = false, bool gravity = true) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetIsKinematic(kinematic);
        body.SetUseGravity(gravity);
        return body;
    }
    TriggerLog& Log(GameObject& object) { return object.AddComponent<TriggerLog>(&journal); }
    // True when the entry occurs exactly once: a message delivered twice fails the check just as a
    // missing one does.
    bool Has(const Journal& j, const std::string& entry) {
        return std::count(j.begin(), j.end(), entry) == 1;
    }
};

// The ball is placed in world space under a parent that is turned and unevenly scaled. World x and
// z can only stay at 1 and -2 if the simulated pose is converted into the parent's space before it
// is stored; written as a local position it would come out turned and stretched.
TEST_F(PhysicsComponents, DynamicBodiesWriteTheirPoseUnderScaledAndTurnedParents) {
    GameObject& parent = Make("parent");
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f, 3.0f, 0.5f));
    parent.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 90.0f, 30.0f));
    GameObject& ball = Make("ball", &parent);
    ball.GetTransform().SetPosition(glm::vec3(1.0f, 5.0f, -2.0f));
    ball.AddComponent<SphereCollider>();
    Body(ball);
    Frames(50);  // one second of free fall
    const glm::vec3 p = ball.GetTransform().Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, -2.0f, 1e-3f);
    // Half of g over one second is 4.905, so the ball should be near 0.095. The fall is summed up
    // in 50 discrete steps, which differs a little from the formula, hence the wide tolerance.
    EXPECT_NEAR(p.y, 5.0f - 0.5f * 9.81f, 0.15f);
}

TEST_F(PhysicsComponents, KinematicBodiesFollowTheirTransformAndPushWhatIsInTheWay) {
    GameObject& pusher = Box("pusher", glm::vec3(0.0f, 0.0f, 0.0f));
    Body(pusher, true, false);
    GameObject& crate = Box("crate", glm::vec3(1.5f, 0.0f, 0.0f));
    Body(crate, false, false);
    Frame();
    // The pusher goes 0.04 a frame. Its face starts at 0.5 and meets the crate's face at 1.0 after
    // about 13 frames, so the second half of the loop is spent pushing.
    for (int i = 1; i <= 25; ++i) {
        pusher.GetTransform().SetPosition(glm::vec3(0.04f * static_cast<float>(i), 0.0f, 0.0f));
        Frame();
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 1.0f, 1e-6f);
    // The pusher's front face ends at 1.5, which puts the centre of a crate of size 1 at 2.0; the
    // limit leaves 0.1 for boxes sinking into each other. Without a push the crate would still be
    // at 1.5.
    EXPECT_GT(crate.GetTransform().Position().x, 1.9f);
}

TEST_F(PhysicsComponents, ChildCollidersBelongToTheNearestBodyAbove) {
    GameObject& root = Make("root");
    Rigidbody& rootBody = Body(root, false, false);
    GameObject& middle = Make("middle", &root);
    GameObject& part = Box("part", glm::vec3(0.0f, 0.0f, 2.0f), &middle);
    Frame();
    auto* collider = part.GetComponent<BoxCollider>();
    EXPECT_EQ(collider->AttachedRigidbody(), &rootBody);
    rootBody.SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
    Frames(50);
    EXPECT_NEAR(part.GetTransform().Position().x, 1.0f, 1e-3f);

    // A body added in between takes the collider over; removing it hands it back.
    Rigidbody& middleBody = Body(middle, false, false);
    // Read without a frame in between: the attachment has to be right as soon as a body is added
    // or disabled.
    EXPECT_EQ(collider->AttachedRigidbody(), &middleBody);
    middleBody.SetEnabled(false);
    EXPECT_EQ(collider->AttachedRigidbody(), &rootBody);
}

// Pins down who hears of a trigger contact. On the sensor's side both the sensor and the object of
// its body are told; on the other side it is the object of the body if there is one, else the
// collider's own. The shell therefore logs nothing, though it is named as the other collider, and
// two contacts of three messages each give the six entries.
TEST_F(PhysicsComponents, TriggerMessagesReachTheTriggerBodyAndOtherSideObjects) {
    // A kinematic body with a trigger sensor on a child, moved onto a static block and a ball
    // whose solid collider sits on a child of its body.
    GameObject& cell = Make("cell");
    Body(cell, true, false);
    GameObject& sensor = Box("sensor", glm::vec3(0.0f), &cell);
    sensor.GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject& block = Box("block", glm::vec3(10.0f, 0.0f, 0.0f));
    GameObject& ball = Make("ball");
    ball.GetTransform().SetPosition(glm::vec3(10.0f, 0.8f, 0.0f));
    Body(ball, true, false);
    GameObject& shell = Make("shell", &ball);
    // A sphere of radius 0.3 at height 0.8 reaches down to 0.5, level with the top of the sensor
    // once that has moved under it.
    shell.AddComponent<SphereCollider>().SetRadius(0.3f);
    for (GameObject* o : {&cell, &sensor, &block, &ball, &shell})
        Log(*o).SetEnabled(o != &cell);
    Frame();
    EXPECT_TRUE(Take().empty());

    cell.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    Frame();
    const Journal entered = Take();
    EXPECT_TRUE(Has(entered, "sensor.Enter(block)"));
    EXPECT_TRUE(Has(entered, "cell.Enter(block)"));  // a disabled receiver too
    EXPECT_TRUE(Has(entered, "block.Enter(sensor)"));
    EXPECT_TRUE(Has(entered, "sensor.Enter(shell)"));
    EXPECT_TRUE(Has(entered, "cell.Enter(shell)"));
    EXPECT_TRUE(Has(entered, "ball.Enter(sensor)"));
    EXPECT_EQ(entered.size(), 6u);

    cell.GetTransform().SetPosition(glm::vec3(0.0f));
    Frame();
    const Journal left = Take();
    EXPECT_TRUE(Has(left, "sensor.Exit(block)"));
    EXPECT_TRUE(Has(left, "ball.Exit(sensor)"));
    EXPECT_EQ(left.size(), 6u);
}

// A static trigger two levels down follows its grandparent's move onto a resting body, though
// nothing of its own changed.
TEST_F(PhysicsComponents, StaticCollidersFollowAMoveAnywhereUpTheirHierarchy) {
    GameObject& holder = Make("holder");
    GameObject& floor = Make("floor", &holder);
    GameObject& zone = Box("zone", glm::vec3(0.0f), &floor);
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    Log(zone);
    GameObject& cell = Box("cell", glm::vec3(10.0f, 0.0f, 0.0f));
    Body(cell, true);
    Frames(5);
    EXPECT_TRUE(Take().empty());
    holder.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    Frame();
    EXPECT_EQ(Take().size(), 1u) << "the zone sees the cell enter";
}

// Both visitors lie well inside the zone of size 5, so they still overlap it when one is destroyed
// and the other switched off. An exit is sent for parting, not for a collider that is gone. Once b
// is back it counts as new and enters again, although it has not moved.
TEST_F(PhysicsComponents, DestroyedOrDeactivatedCollidersSendNoExit) {
    GameObject& zone = Box("zone", glm::vec3(0.0f));
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone.GetComponent<BoxCollider>()->SetSize(glm::vec3(5.0f));
    Log(zone);
    GameObject& a = Box("a", glm::vec3(1.0f, 0.0f, 0.0f));
    Body(a, true);
    GameObject& b = Box("b", glm::vec3(-1.0f, 0.0f, 0.0f));
    Body(b, true);
    Frame();
    ASSERT_EQ(Take().size(), 2u);
    Destroy(a);
    b.SetActive(false);
    Frames(3);
    EXPECT_TRUE(Take().empty());
    b.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone.Enter(b)"}));
}

TEST_F(PhysicsComponents, RemovalsAskedForDuringDeliveryWaitForTheEndOfTheFrame) {
    GameObject& zone = Box("zone", glm::vec3(0.0f));
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject& visitor = Box("visitor", glm::vec3(0.2f, 0.0f, 0.0f));
    Body(visitor, true);
    Ref<GameObject> seen;
    Log(zone).onEnter = [&](Collider& other) {
        // The reference is taken after the Destroy call, which works because the object lives on
        // until the frame ends. Once Frame returns, seen tests false, which shows the removal was
        // put off and not dropped.
        Destroy(other.GetGameObject());
        seen = &other.GetGameObject();
    };
    Log(visitor);
    Frame();
    EXPECT_TRUE(Has(journal, "zone.Enter(visitor)"));
    EXPECT_TRUE(Has(journal, "visitor.Enter(zone)"));  // still delivered after the Destroy call
    EXPECT_FALSE(seen);
    Take();
    Frames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsComponents, KinematicGravityTriggerAndLayerSwitchAtRunTime) {
    GameObject& floor = Box("floor", glm::vec3(0.0f));
    floor.GetComponent<BoxCollider>()->SetSize(glm::vec3(10.0f, 1.0f, 10.0f));
    floor.SetLayer(3);
    GameObject& crate = Box("crate", glm::vec3(0.0f, 1.0f, 0.0f));
    Rigidbody& body = Body(crate, true);
    Frames(25);
    EXPECT_EQ(crate.GetTransform().Position().y, 1.0f);
    body.SetIsKinematic(false);
    body.SetUseGravity(false);
    crate.GetTransform().SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
    Frames(25);
    EXPECT_NEAR(crate.GetTransform().Position().y, 3.0f, 1e-4f);
    body.SetUseGravity(true);
    // Two seconds: falling 2 units takes about 0.64 s, the rest is for settling. The top of the
    // floor is at 0.5 and half the crate is 0.5, which gives 1.0.
    Frames(100);
    EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.01f);  // resting on the floor

    crate.SetLayer(9);
    Physics::IgnoreLayerCollision(3, 9);
    Frames(25);
    EXPECT_LT(crate.GetTransform().Position().y, 0.0f);
    // Collision is switched back on so that the next fall can be put down to the trigger flag
    // alone.
    Physics::IgnoreLayerCollision(3, 9, false);

    crate.GetTransform().SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    body.SetVelocity(glm::vec3(0.0f));
    crate.GetComponent<BoxCollider>()->SetIsTrigger(true);
    Frames(25);
    EXPECT_LT(crate.GetTransform().Position().y, 0.0f);  // a trigger stops nothing
}

TEST_F(PhysicsComponents, BadInputIsRefusedWithTheObjectNamedAndTheWorldRuns) {
    LogCapture capture;
    GameObject& flat = Box("Flat Cell", glm::vec3(0.0f));
    flat.GetComponent<BoxCollider>()->SetSize(glm::vec3(1.0f, 0.0f, 1.0f));
    GameObject& heavy = Box("Heavy Cell", glm::vec3(5.0f, 0.0f, 0.0f));
    Body(heavy).SetMass(0.0f);
    GameObject& lost = Box("Lost Cell", glm::vec3(10.0f, 0.0f, 0.0f));
    Body(lost, true);
    GameObject& faller = Box("Faller", glm::vec3(20.0f, 0.0f, 0.0f));
    Body(faller);
    Frame();
    // The lost cell had a usable pose in the first frame and gets NaN only now, so this covers an
    // existing body rather than one refused at creation.
    lost.GetTransform().SetPosition(glm::vec3(std::numeric_limits<float>::quiet_NaN()));
    Frames(10);
    const auto errors = capture.Texts(LogLevel::Error);
    const auto mentions = [&](const char* name) {
        return std::count_if(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(name) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions("'Flat Cell'"), 1);
    EXPECT_EQ(mentions("'Heavy Cell'"), 1);
    EXPECT_EQ(mentions("'Lost Cell'"), 1);  // once, not every step
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_LT(faller.GetTransform().Position().y, -0.1f);
    EXPECT_EQ(heavy.GetComponent<Rigidbody>()->Mass(), 1.0f);

    // A body refused for its pose comes once the transform is usable again.
    GameObject& late = Make("Late Cell");
    late.GetTransform().SetPosition(glm::vec3(std::numeric_limits<float>::quiet_NaN()));
    Rigidbody& lateBody = Body(late, false, false);
    // Three frames with an unusable pose add a single error. The velocity is set only after the
    // frame that follows the repair, when the body exists; one second at speed 1 then gives x = 1.
    Frames(3);
    late.GetTransform().SetPosition(glm::vec3(0.0f, 50.0f, 0.0f));
    Frame();
    lateBody.SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
    Frames(50);
    EXPECT_NEAR(late.GetTransform().Position().x, 1.0f, 1e-3f);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 4u);  // one more, for the late cell
}

TEST_F(PhysicsComponents, InstantiatedCopiesGetTheirOwnBodies) {
    GameObject& original = Make("ball");
    original.AddComponent<SphereCollider>().SetRadius(0.25f);
    Rigidbody& body = Body(original, false, false);
    body.SetMass(3.0f);
    body.SetVerticalLock(true);
    GameObject& copy = Instantiate(original);
    copy.GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));
    auto* copied = copy.GetComponent<Rigidbody>();
    EXPECT_EQ(copied->Mass(), 3.0f);
    EXPECT_TRUE(copied->VerticalLock());
    EXPECT_EQ(copy.GetComponent<SphereCollider>()->Radius(), 0.25f);
    // The collider has to belong to the copy's own body, or destroying the original below could
    // stop the copy.
    EXPECT_EQ(copy.GetComponent<SphereCollider>()->AttachedRigidbody(), copied);
    copied->SetVelocity(glm::vec3(0.0f, 1.0f, 0.0f));
    Destroy(original);
    Frames(50);
    EXPECT_NEAR(glm::distance(copy.GetTransform().Position(), glm::vec3(5.0f, 1.0f, 0.0f)), 0.0f,
                1e-3f);
}

TEST_F(PhysicsComponents, OverlapSphereFindsCollidersWithTriggersAndLayerMask) {
    GameObject& solid = Box("solid", glm::vec3(0.0f));
    GameObject& sensor = Box("sensor", glm::vec3(1.0f, 0.0f, 0.0f));
    sensor.GetComponent<BoxCollider>()->SetIsTrigger(true);
    sensor.SetLayer(22);
    Box("far", glm::vec3(50.0f, 0.0f, 0.0f));
    Frame();
    auto found = Physics::OverlapSphere(glm::vec3(0.5f, 0.0f, 0.0f), 1.0f);
    std::vector<Collider*> expected{solid.GetComponent<BoxCollider>(),
                                    sensor.GetComponent<BoxCollider>()};
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(Physics::OverlapSphere(glm::vec3(0.5f, 0.0f, 0.0f), 1.0f, 1u << 22),
              std::vector<Collider*>{sensor.GetComponent<BoxCollider>()});
}

// The bomb pattern: every collider within reach whose object has a body gets the explosion; the
// locked cells are released and thrown away from the centre, the one out of reach stays locked.
TEST_F(PhysicsComponents, ExplosionThroughOverlapReleasesAndThrowsLockedCells) {
    std::vector<Rigidbody*> cells;
    for (float x : {-2.0f, 2.0f, 30.0f}) {
        GameObject& cell = Box("cell", glm::vec3(x, 0.0f, 0.0f));
        Rigidbody& body = Body(cell, false, false);
        body.SetVerticalLock(true);
        cells.push_back(&body);
    }
    Frame();
    // The body is looked up on the collider's own object, so a collider on a child of a body would
    // be passed over; here body and box share one object.
    for (Collider* c : Physics::OverlapSphere(glm::vec3(0.0f), 10.0f)) {
        if (auto* body = c->GetGameObject().GetComponent<Rigidbody>()) {
            body->AddExplosionForce(2500.0f, glm::vec3(0.0f), 10.0f);
        }
    }
    // The force takes effect in this step. The sideways speeds checked below need the lock
    // released, as a locked body moves only up and down.
    Frame();
    EXPECT_TRUE(cells[0]->IsLockReleased());
    EXPECT_TRUE(cells[1]->IsLockReleased());
    EXPECT_FALSE(cells[2]->IsLockReleased());
    // Closest faces 1.5 away: 2500 * (1 - 1.5 / 10) * 0.02 per unit of mass.
    EXPECT_NEAR(cells[0]->Velocity().x, -42.5f, 0.01f);
    EXPECT_NEAR(cells[1]->Velocity().x, 42.5f, 0.01f);
    EXPECT_EQ(cells[2]->Velocity(), glm::vec3(0.0f));
}

// The transform sync must not disturb a resting stack: cells under a turned, scaled floor object,
// each with a sensor, fall asleep and stay where they settled.
TEST_F(PhysicsComponents, ARestingStackOfSceneObjectsFallsAsleepAndStays) {
    GameObject& base = Box("base", glm::vec3(0.0f));
    base.GetComponent<BoxCollider>()->SetSize(glm::vec3(10.0f, 1.0f, 10.0f));
    GameObject& holder = Make("holder");
    holder.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 30.0f, 0.0f));
    holder.GetTransform().SetLocalScale(glm::vec3(2.0f));
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) {
        // The height is a world position and is not scaled, while the box grows to 2: centres at
        // 1.5, 3.5 and 5.5 stack exactly on the base, whose top is at 0.5.
        GameObject& cell =
            Box("cell", glm::vec3(0.0f, 1.5f + 2.0f * static_cast<float>(i), 0.0f), &holder);
        Body(cell).SetVerticalLock(true);
        GameObject& sensor = Box("sensor", glm::vec3(0.0f), &cell);
        sensor.GetComponent<BoxCollider>()->SetIsTrigger(true);
        sensor.GetComponent<BoxCollider>()->SetSize(glm::vec3(1.2f));
        cells.push_back(&cell);
    }
    Frames(300);
    std::vector<glm::vec3> settled;
    for (GameObject* cell : cells) {
        EXPECT_TRUE(cell->GetComponent<Rigidbody>()->IsSleeping());
        settled.push_back(cell->GetTransform().Position());
    }
    EXPECT_NEAR(settled[2].y, 5.5f, 0.01f);  // boxes of 2 after the holder's scale
    Frames(100);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(cells[i]->GetComponent<Rigidbody>()->IsSleeping());
        // Equal to the last bit: converting a pose into the holder's turned and scaled space and
        // back may round, and a rounding taken for a move would disturb the sleeping cells.
        EXPECT_EQ(cells[i]->GetTransform().Position(), settled[i]);
    }
}

// A carrier (a kinematic body with a plate below it) with a box resting on the plate: destroyed,
// it takes the plate along and the box falls; when a hook moves the plate out as the carrier
// goes, the plate stays, static now, and holds the box up.
class CarrierEnds : public PhysicsComponents, public ::testing::WithParamInterface<bool> {};

TEST_P(CarrierEnds, ThePlateGoesWithItUnlessMovedOut) {
    struct Releaser : Component {
        Transform* plate = nullptr;
        // Runs while the carrier is being destroyed, early enough to take the plate out of the
        // hierarchy before the children go with it.
        void OnDisable() override {
            if (plate) plate->SetParent(nullptr, true);
        }
    };
    const bool movedOut = GetParam();
    GameObject& carrier = Make("carrier");
    Body(carrier, true);
    GameObject& plate = Box("plate", glm::vec3(0.0f), &carrier);
    plate.GetComponent<BoxCollider>()->SetSize(glm::vec3(4.0f, 1.0f, 4.0f));
    if (movedOut) carrier.AddComponent<Releaser>().plate = &plate.GetTransform();
    GameObject& box = Box("box", glm::vec3(0.0f, 1.0f, 0.0f));
    Body(box);
    Frames(150);
    const float resting = box.GetTransform().Position().y;
    ASSERT_NEAR(resting, 1.0f, 0.01f);
    Destroy(carrier);
    Frames(25);
    if (movedOut) {
        EXPECT_NEAR(box.GetTransform().Position().y, resting, 1e-3f);
        EXPECT_EQ(plate.GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
        // The point lies in the plate but beside the box, which spans 0.5 to each side. A list of
        // exactly one shows that the plate was neither lost nor registered twice.
        EXPECT_EQ(Physics::OverlapSphere(glm::vec3(1.5f, 0.0f, 1.5f), 0.1f),
                  std::vector<Collider*>{plate.GetComponent<BoxCollider>()});
    } else {
        // Half a second of free fall is about 1.2. The plate is destroyed in this case, so its
        // reference must not be used here.
        EXPECT_LT(box.GetTransform().Position().y, resting - 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Plates, CarrierEnds, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("MovedOut") : std::string("Below");
});

}  // namespace
