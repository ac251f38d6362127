#include "PlayfieldFixture.h"

#include "platform/physics/BoxCollider.h"
#include "playfield/BallView.h"
#include "support/NamedCases.h"

using Balls = PlayfieldTest;

namespace {

// A ball as the game screen fires it: from the camera's side towards a point, at speed.
BallView& Fire(PlayfieldTest& t, const glm::vec3& from, const glm::vec3& to, int colour) {
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
    auto& object = platform::Instantiate(prefab->Root(), &t.Make("ballRunBg").GetTransform());
    object.GetTransform().SetPosition(from);
    auto* ball = object.GetComponentInChildren<BallView>();
    ball->setColor(colour);
    auto* body = ball->GetGameObject().GetComponent<platform::Rigidbody>();
    body->SetVelocity(glm::normalize(to - from) * 60.0f);
    ball->startMove();
    return *ball;
}

}  // namespace

TEST_F(Balls, ABallThatTouchesNothingIsRemovedThreeSecondsAfterFiring) {
    auto& ball = Fire(*this, {0, 500, 0}, {0, 1000, 0}, 2);
    platform::Ref<BallView> ref = ball;
    platform::Ref<platform::GameObject> root = ball.GetTransform().Parent()->GetGameObject();
    Run(2.9f);
    EXPECT_TRUE(root);
    Run(0.2f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(ref);
}

// From 15 units outside the cell, straight at it.
static BallView& FireAt(PlayfieldTest& t, TrapView& cell, int colour) {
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
    EXPECT_GE(screen.m_aniNum[colour], 1);

    platform::Ref<TrapView> other = Cells(6)[0];
    int paint = (other->m_colorInd + 1) % 6;
    int freed = Freed();
    ball = FireAt(*this, *other, paint);
    ASSERT_TRUE(RunUntilGone(*this, ball));
    Run(0.6f);
    ASSERT_TRUE(other);
    EXPECT_EQ(Freed(), freed);
    EXPECT_EQ(other->m_colorInd, paint);
}

TEST_F(Balls, AColourBallBreaksTheGroupOfTheCellItHits) {
    StartTower(1);
    platform::Ref<TrapView> target = Cells(4)[0];
    int colour = target->m_colorInd;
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
    body->SetVerticalLock(false);
    glm::vec3 out = glm::normalize(
        glm::vec3(cell->GetTransform().Position().x, 0, cell->GetTransform().Position().z));
    body->SetVelocity(out * 12.0f + glm::vec3(0, 3, 0));
    // The footprint of the tower: the outer corners of its cells.
    int left = -1, caught = -1;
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
    EXPECT_LE((caught - left) * 0.02f, 1.5f);
    EXPECT_EQ(screen.m_aniNum[colour], 1);
    EXPECT_EQ(Freed(), 1);
    EXPECT_EQ(screen.m_scoreVal, 0);
    Run(3.0f);
    EXPECT_EQ(Freed(), 1);
}

TEST_F(Balls, AFloorHoldingAFlyingBallIsNotClear) {
    StartTower(1);
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
    auto& ball = platform::Instantiate(prefab->Root(), &Make("ballRunBg").GetTransform());
    ball.GetTransform().SetPosition(Floor(0).GetTransform().Position());
    auto* body = ball.GetComponentInChildren<platform::Rigidbody>();
    body->SetUseGravity(false);
    for (TrapView* cell : Cells(0))
        cell->lightClear();
    Run(1.2f);
    EXPECT_FALSE(Floor(0).m_isBreak);
    platform::Destroy(ball);
    Run(1.0f);
    EXPECT_EQ(tower->m_floors.size(), 11u);
}

struct SoundCase {
    const char* name;
    bool bump;
    bool colour;
    bool sameColour;
    std::vector<std::string> sounds;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

struct BallSounds : PlayfieldTest, ::testing::WithParamInterface<SoundCase> {};

TEST_P(BallSounds, TwoContactsInOneFramePlayOneBallSoundButEveryBombContactItsOwn) {
    const SoundCase& c = GetParam();
    StartTower(1);
    std::vector<TrapView*> cells = Cells(4);
    int colour = cells[0]->m_colorInd;
    BallView& ball = Fire(*this, {0, 0, -20}, cells[0]->GetTransform().Position(),
                          c.sameColour ? colour : (colour + 1) % 6);
    ball.m_isBump = c.bump;
    ball.m_isColor = c.colour;
    for (TrapView* cell : {cells[0], cells[1]})
        ball.onColl(*cell->GetGameObject().GetComponent<platform::BoxCollider>());
    EXPECT_EQ(Sounds(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Balls, BallSounds,
    ::testing::Values(SoundCase{"PlainSameColour", false, false, true, {"destroyed"}},
                      SoundCase{"PlainOtherColour", false, false, false, {"change"}},
                      SoundCase{"ColourBall", false, true, false, {"smash"}},
                      SoundCase{"BombBall", true, false, false, {"tnt", "tnt"}}),
    testsupport::ByName());
