/*
 * Fires balls at a started tower, or hands them contacts by calling onColl directly, and checks
 * what becomes of the ball, the cells, the catch count, the score and the sounds. Fire sends a
 * slow ball and Shoot one at game speed, both through Launch; RunUntilGone then steps frames until
 * the ball's Ref turns false. Refs stand in for pointers where an object is expected to vanish.
 * The m_isColor and m_isBump flags are set after firing but before the first contact, which is
 * when they matter. A frame lasts 0.02 s, so time limits translate into frame counts.
 */
#include "PlayfieldFixture.h"

#include "platform/physics/BoxCollider.h"
#include "playfield/BallView.h"
#include "playfield/PlantView.h"
#include "rules/AppConst.h"
#include "support/NamedCases.h"

using Balls = PlayfieldTest;

using testsupport::PrintTo;

namespace {

// A ball as the game screen fires it: from a place, at a velocity.
BallView& Launch(PlayfieldTest& t, const glm::vec3& from, const glm::vec3& velocity, int colour) {
    // The prefab is placed by its root, while colour, velocity and firing go through the BallView
    // inside it. startMove comes last, so place, colour and velocity are all set when the ball
    // counts as fired.
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
    auto& object = platform::Instantiate(prefab->Root(), &t.Make("ballRunBg").GetTransform());
    object.GetTransform().SetPosition(from);
    auto* ball = object.GetComponentInChildren<BallView>();
    ball->setColor(colour);
    ball->GetGameObject().GetComponent<platform::Rigidbody>()->SetVelocity(velocity);
    ball->startMove();
    return *ball;
}

// From the camera's side towards a point, at a moderate speed.
BallView& Fire(PlayfieldTest& t, const glm::vec3& from, const glm::vec3& to, int colour) {
    // The two points must differ, since normalizing a zero vector gives no direction. At 60 units
    // a second a ball moves 1.2 units per frame.
    return Launch(t, from, glm::normalize(to - from) * 60.0f, colour);
}

// A shot at the speed a tap at the screen's centre gives (a push of (0, 7980, 35000) on a ball
// of mass 1 for one step), along the horizontal direction `along`, meeting `target` after its
// last 13 units.
BallView& Shoot(PlayfieldTest& t, const glm::vec3& target, const glm::vec3& along, int colour) {
    // The push lasts one step of 0.02 s on mass 1: 35000 * 0.02 = 700 forwards and 7980 * 0.02 =
    // 159.6 upwards.
    const glm::vec3 velocity = glm::normalize(along) * 700.0f + glm::vec3(0.0f, 159.6f, 0.0f);
    // Backs the ball up by 13/700 s of flight, about 0.0186 s and so less than one step. It starts
    // 13 units away horizontally and about 2.96 lower than the target; gravity is left out of the
    // sum.
    return Launch(t, target - velocity * (13.0f / 700.0f), velocity, colour);
}

// Takes the tower's axis to be x = z = 0. A point on the axis itself has no outward direction and
// must not be passed.
glm::vec3 Outward(const glm::vec3& p) {
    return glm::normalize(glm::vec3(p.x, 0.0f, p.z));
}

// Every cell still on the tower is at rest with its lock held.
bool TowerStandsStill(PlayfieldTest& t) {
    for (TrapView* cell : t.AllCells()) {
        const auto* body = cell->GetGameObject().GetComponent<platform::Rigidbody>();
        // Kinematic bodies are skipped, as they are held in place whatever their lock says.
        if (body->IsKinematic()) continue;
        // Adding linear and angular speed lets one limit cover both sliding and spinning. A cell
        // at rest with its lock still released also counts as not yet settled.
        const float speed = glm::length(body->Velocity()) + glm::length(body->AngularVelocity());
        if (speed > 0.05f || body->IsLockReleased()) return false;
    }
    return true;
}

// A colour no cell of the tower has.
int AbsentColour(PlayfieldTest& t) {
    // The array covers colours 0 to 5, and at() throws for a cell whose index lies outside them.
    // The result is -1 when all six are in use, so the caller has to check it.
    std::array<bool, 6> present{};
    for (TrapView* cell : t.AllCells())
        present.at(static_cast<std::size_t>(cell->m_colorInd)) = true;
    for (int c = 0; c < 6; ++c)
        if (!present[static_cast<std::size_t>(c)]) return c;
    return -1;
}

}  // namespace

TEST_F(Balls, ABallThatTouchesNothingIsRemovedThreeSecondsAfterFiring) {
    auto& ball = Fire(*this, {0, 500, 0}, {0, 1000, 0}, 2);
    platform::Ref<BallView> ref = ball;
    platform::Ref<platform::GameObject> root = ball.GetTransform().Parent()->GetGameObject();
    // The two runs bracket the three seconds: the ball is still there after 2.96 s and gone by
    // 3.04 s, together with its prefab root.
    Run(2.96f);
    EXPECT_TRUE(root);
    Run(0.08f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(ref);
}

// From 15 units outside the cell, straight at it.
static BallView& FireAt(PlayfieldTest& t, TrapView& cell, int colour) {
    // The direction is flattened, so the ball starts level with the cell and covers the 15 units
    // in about 0.25 s, well within the one second RunUntilGone allows.
    glm::vec3 at = cell.GetTransform().Position();
    return Fire(t, at + glm::normalize(glm::vec3(at.x, 0, at.z)) * 15.0f, at, colour);
}

// Frames until the ball is gone (at most 1 s); false if it never went.
static bool RunUntilGone(PlayfieldTest& t, const platform::Ref<BallView>& ball) {
    for (int frame = 0; frame < 50 && ball; ++frame)
        t.Frame();
    return !ball;
}

TEST_F(Balls, APlainBallBreaksItsColourAndRecoloursAnother) {
    StartTower(1);
    platform::Ref<TrapView> target = Cells(4)[0];
    int colour = target->m_colorInd;
    platform::Ref<BallView> ball = FireAt(*this, *target, colour);
    ASSERT_TRUE(RunUntilGone(*this, ball));
    EXPECT_FALSE(target) << "broken and destroyed";
    // At least one, not exactly one: linked cells of the same colour may break along with the
    // target.
    EXPECT_GE(screen.m_aniNum[colour], 1);
    Run(6.0f);  // what the break brought down has landed in the catch volume

    platform::Ref<TrapView> other = Cells(6)[0];
    // The next colour, wrapping from 5 to 0, is sure to differ from the cell's own, so this hit
    // must repaint the cell and free nothing.
    int paint = (other->m_colorInd + 1) % 6;
    int freed = Freed();
    ball = FireAt(*this, *other, paint);
    ASSERT_TRUE(RunUntilGone(*this, ball));
    Run(0.6f);
    ASSERT_TRUE(other);
    EXPECT_EQ(Freed(), freed);
    EXPECT_EQ(other->m_colorInd, paint);
}

TEST_F(Balls, AFiredBallStopsAtACellWallAndPassesAnythingElse) {
    for (const char* tag : {"wall", "wallfw", "Untagged"}) {
        SCOPED_TRACE(tag);
        // At height 800 and without speed the ball is kept away from other contacts, so only the
        // onColl call below can end it. The Frame after it lets the removal take effect.
        platform::Ref<BallView> ball = Launch(*this, {0, 800, 0}, {0, 0, 0}, 0);
        auto& part = Make("part");
        part.SetTag(tag);
        ball->onColl(part.AddComponent<platform::BoxCollider>());
        Frame();
        EXPECT_EQ(static_cast<bool>(ball), std::string(tag) != "wall");
    }
}

TEST_F(Balls, AColourBallBreaksTheGroupOfTheCellItHits) {
    StartTower(1);
    platform::Ref<TrapView> target = Cells(4)[0];
    int colour = target->m_colorInd;
    // The ball deliberately has another colour than the cell. A plain ball would only repaint it;
    // with m_isColor set the break is counted under the cell's colour, not the ball's.
    platform::Ref<BallView> ball = FireAt(*this, *target, (colour + 1) % 6);
    ball->m_isColor = true;
    ASSERT_TRUE(RunUntilGone(*this, ball));
    EXPECT_FALSE(target);
    EXPECT_GE(screen.m_aniNum[colour], 1);
}

TEST_F(Balls, ABombBallThrowsTheTowerApartAndScoresNothing) {
    StartTower(1);
    platform::Ref<TrapView> target = Cells(4)[0];
    platform::Ref<BallView> ball = FireAt(*this, *target, 0);
    ball->m_isBump = true;
    ASSERT_TRUE(RunUntilGone(*this, ball));
    EXPECT_FALSE(target) << "the hit cell is removed";
    EXPECT_EQ(Freed(), 0) << "and not counted";
    EXPECT_EQ(Shocks(), std::vector<std::int64_t>{100});
    // The blast itself frees nothing. The thrown cells are counted during these two seconds, and
    // the score stays at 0 all the same.
    Run(2.0f);
    EXPECT_GT(Freed(), 40);
    EXPECT_EQ(screen.m_scoreVal, 0);
}

TEST_F(Balls, TheCatchVolumeCountsACellKnockedOffAndNeverOneAtRest) {
    StartTower(1, 0, 3.0f);
    EXPECT_EQ(Freed(), 0);
    TrapView* cell = Cells(3)[2];
    int colour = cell->m_colorInd;
    platform::Ref<TrapView> ref = cell;
    auto* body = cell->GetGameObject().GetComponent<platform::Rigidbody>();
    // The vertical lock has to go before the push, or it would hold the cell to its place in the
    // tower.
    body->SetVerticalLock(false);
    glm::vec3 out = glm::normalize(
        glm::vec3(cell->GetTransform().Position().x, 0, cell->GetTransform().Position().z));
    body->SetVelocity(out * 12.0f + glm::vec3(0, 3, 0));
    // The footprint of the tower: the outer corners of its cells.
    int left = -1, caught = -1;
    // Waits up to 300 frames, 6 s. The Ref is tested before it is used, because the catch destroys
    // the cell; left keeps only the first frame beyond radius 7.2.
    for (int frame = 0; frame < 300 && caught < 0; ++frame) {
        Frame();
        if (!ref) {
            caught = frame;
            break;
        }
        glm::vec3 p = ref->GetTransform().Position();
        if (left < 0 && glm::length(glm::vec2(p.x, p.z)) > 7.2f) left = frame;
    }
    ASSERT_GE(left, 0);
    ASSERT_GE(caught, 0);
    // Allows at most 75 frames between leaving the footprint and being caught.
    EXPECT_LE((caught - left) * 0.02f, 1.5f);
    EXPECT_EQ(screen.m_aniNum[colour], 1);
    EXPECT_EQ(screen.m_caught, 1) << "freed as a catch, not as a break";
    EXPECT_EQ(Freed(), 1);
    EXPECT_EQ(screen.m_scoreVal, 0);
    Run(3.0f);
    EXPECT_EQ(Freed(), 1);
}

// Two catch volumes touched in one step, or a cell broken in the same frame, count once.
TEST_F(Balls, TheCatchCountsACellOnceAndNotOneAlreadyBroken) {
    StartTower(1);
    auto& catcher = Make("plant").AddComponent<PlantView>();
    TrapView* caught = Cells(3)[2];
    TrapView* broken = Cells(3)[5];
    // m_isDel is what marks a cell as already counted. Set by hand here, it makes the catcher pass
    // this cell over; the first contact sets it on the other cell, so the repeated contact adds
    // nothing.
    broken->m_isDel = true;
    for (TrapView* cell : {caught, caught, broken})
        catcher.onColl(*cell->GetGameObject().GetComponent<platform::BoxCollider>());
    EXPECT_EQ(Freed(), 1);
    EXPECT_EQ(screen.m_caught, 1);
    EXPECT_EQ(screen.m_aniNum[caught->m_colorInd], 1);
    EXPECT_TRUE(caught->m_isDel);
}

TEST_F(Balls, AFloorHoldingAFlyingBallIsNotClear) {
    StartTower(1);
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
    auto& ball = platform::Instantiate(prefab->Root(), &Make("ballRunBg").GetTransform());
    ball.GetTransform().SetPosition(Floor(0).GetTransform().Position());
    auto* body = ball.GetComponentInChildren<platform::Rigidbody>();
    // Without gravity the ball hovers inside floor 0 while its cells are cleared, so after 1.2 s
    // it is still there to keep m_isBreak false.
    body->SetUseGravity(false);
    for (TrapView* cell : Cells(0))
        cell->lightClear();
    Run(1.2f);
    EXPECT_FALSE(Floor(0).m_isBreak);
    platform::Destroy(ball);
    Run(1.0f);
    EXPECT_EQ(tower->m_floors.size(), 11u);
}

// One row of the sound test: bump and colour become the ball's flags, sameColour decides whether
// it matches the first cell, and sounds lists what both contacts together must play.
struct SoundCase {
    const char* name;
    bool bump;
    bool colour;
    bool sameColour;
    std::vector<std::string> sounds;
};

struct BallSounds : PlayfieldTest, ::testing::WithParamInterface<SoundCase> {};

TEST_P(BallSounds, TwoContactsInOneFramePlayOneBallSoundButEveryBombContactItsOwn) {
    const SoundCase& c = GetParam();
    StartTower(1);
    std::vector<TrapView*> cells = Cells(4);
    int colour = cells[0]->m_colorInd;
    // A lone cell of its colour: the chain is that cell.
    for (TrapView* cell : AllCells())
        if (cell != cells[0]) cell->m_colorInd = (colour + 1) % 6;
    // The other colour is the one just given to all remaining cells, so the two contacts of a
    // plain ball always differ in kind. In PlainOtherColour the first cell calls for a repaint and
    // the second matches the ball, yet only "change" is heard: the first contact decides.
    BallView& ball = Fire(*this, {0, 0, -20}, cells[0]->GetTransform().Position(),
                          c.sameColour ? colour : (colour + 1) % 6);
    ball.m_isBump = c.bump;
    ball.m_isColor = c.colour;
    for (TrapView* cell : {cells[0], cells[1]})
        ball.onColl(*cell->GetGameObject().GetComponent<platform::BoxCollider>());
    EXPECT_EQ(Sounds(), c.sounds);
    Run(1.0f);  // each clip is shorter
    EXPECT_TRUE(Sounds().empty()) << "played once, not looping";
}

INSTANTIATE_TEST_SUITE_P(
    Balls, BallSounds,
    ::testing::Values(SoundCase{"PlainSameColour", false, false, true, {"destroyed"}},
                      SoundCase{"PlainOtherColour", false, false, false, {"change"}},
                      SoundCase{"ColourBall", false, true, false, {"smash"}},
                      SoundCase{"BombBall", true, false, false, {"tnt", "tnt"}}),
    testsupport::ByName());

// The limit of one sound holds per ball, not per frame: two balls touching in the same frame play
// two clips.
TEST_F(Balls, TwoBallsMeetingTheTowerTogetherAreBothHeard) {
    StartTower(1);
    std::vector<TrapView*> cells = Cells(4);
    for (TrapView* cell : {cells[0], cells[2]}) {
        BallView& ball =
            Fire(*this, {0, 0, -20}, cell->GetTransform().Position(), (cell->m_colorInd + 1) % 6);
        ball.onColl(*cell->GetGameObject().GetComponent<platform::BoxCollider>());
    }
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"change", "change"}));
    int playing = 0;
    // Entries of the player list can be empty, hence the test before IsPlaying.
    for (const auto& sound : Engine::AudioController::Instance().PlayerList())
        playing += sound && sound->IsPlaying();
    EXPECT_EQ(playing, 2) << "the second does not cut the first short";
}

TEST_F(Balls, AShotOfAnotherColourShovesTheCellVisiblyAndTheTowerStandsStillAgain) {
    StartTower(1, 0, 3.0f);
    TrapView* cell = Cells(4)[0];
    platform::Ref<TrapView> ref = cell;
    const glm::vec3 before = cell->GetTransform().Position();
    const glm::vec3 out = Outward(before);
    platform::Ref<BallView> ball =
        Shoot(*this, before + out * 1.0f, -out, (cell->m_colorInd + 1) % 6);
    ASSERT_TRUE(RunUntilGone(*this, ball));
    int frames = 0;
    // Gives up after 250 frames. That makes 5 s, so a tower that never settles fails the 3 s limit
    // below instead of looping for ever.
    while (!TowerStandsStill(*this) && frames < 250) {
        Frame();
        ++frames;
    }
    EXPECT_LT(frames * 0.02f, 3.0f);
    ASSERT_TRUE(ref);
    const float moved = glm::distance(ref->GetTransform().Position(), before);
    EXPECT_GT(moved, 0.1f) << "shoved visibly";
    EXPECT_LT(moved, 0.5f) << "held by the core";
    EXPECT_EQ(Freed(), 0);
}

// Along a line 5.25 units off the tower's axis, meeting the ring's outer face from the side near
// the cell 60 degrees round from the one it is aimed by.
TEST_F(Balls, AShotAtTheRingsRimKnocksACellOffAndTheCatchCountsItOnce) {
    StartTower(1, 0, 3.0f);
    // With a colour no cell has, the ball cannot break anything by matching, so the one freed cell
    // must come from the knock.
    const int colour = AbsentColour(*this);
    ASSERT_GE(colour, 0);
    TrapView* cell = Cells(4)[0];
    const glm::vec3 at = cell->GetTransform().Position();
    const float angle = std::atan2(at.x, at.z) - glm::radians(60.0f);
    const glm::vec3 towards(std::sin(angle), 0.0f, std::cos(angle));
    const glm::vec3 side(std::cos(angle), 0.0f, -std::sin(angle));
    const float lateral = 5.25f;
    const float outerFace = 7.0f;
    // Places the target on the circle of radius 7: 5.25 sideways leaves sqrt(49 - 27.56) = 4.63
    // towards the shooter. That is 48.6 degrees round from the line of fire, 11.4 short of the
    // cell the aim is taken from.
    const glm::vec3 target = glm::vec3(0.0f, at.y, 0.0f) + side * lateral +
                             towards * std::sqrt(outerFace * outerFace - lateral * lateral);
    platform::Ref<BallView> ball = Shoot(*this, target, -towards, colour);
    ASSERT_TRUE(RunUntilGone(*this, ball));
    Run(4.0f);
    EXPECT_EQ(Freed(), 1) << "one cell knocked off and caught";
    EXPECT_EQ(screen.m_scoreVal, 0);
    EXPECT_TRUE(TowerStandsStill(*this));
    Run(3.0f);
    EXPECT_EQ(Freed(), 1);
}

// The test layout (true) holds each started floor still until the first bomb lets the tower go;
// the shipped one (false) frees it at once.
struct Layouts : PlayfieldTest, ::testing::WithParamInterface<bool> {};

TEST_P(Layouts, StartedFloorsStandFreeOrHeldAndOnlyTheTestLayoutHearsOfTheFirstBomb) {
    const bool test = GetParam();
    // Set before StartTower, so that the floors already start in the chosen layout.
    AppConst::m_isTest = test;
    StartTower(1, 0, 0.1f);
    ASSERT_TRUE(Floor(0).m_isStart);
    EXPECT_FLOAT_EQ(Floor(0).GetTransform().LocalPosition().y, test ? 176.3f : 30.1f)
        << "the test layout's first floor stands higher";
    for (TrapView* cell : Cells(0)) {
        // Held means kinematic without gravity, free means the reverse, so the two checks expect
        // opposite values.
        const auto* body = cell->GetGameObject().GetComponent<platform::Rigidbody>();
        EXPECT_EQ(body->IsKinematic(), test) << cell->GetGameObject().Name();
        EXPECT_EQ(body->UseGravity(), !test);
    }
    BallView& ball = Fire(*this, {0, 0, -20}, Cells(0)[0]->GetTransform().Position(), 0);
    ball.m_isBump = true;
    ball.onColl(*Cells(0)[0]->GetGameObject().GetComponent<platform::BoxCollider>());
    EXPECT_EQ(screen.m_tests, test ? 1 : 0);
    // The flag outlives this test, so it goes back to the shipped layout for those that follow.
    AppConst::m_isTest = false;
}

INSTANTIATE_TEST_SUITE_P(Balls, Layouts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Test" : "Shipped"; });
