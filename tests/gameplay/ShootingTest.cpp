// Playing level 1 as a player: taps fire, drags turn the view, the swap control swaps.
#include "GameFixture.h"

#include "effects/ScoreTxtView.h"
#include "gamescreen/ShotPath.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiRect.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapView.h"
#include "support/NamedCases.h"

#include <gmock/gmock.h>
#include <glm/gtc/quaternion.hpp>

#include <set>

using testsupport::PrintTo;

namespace {

constexpr float kPopUpRise = 120.0f;       // its effect lifts it 20, then 100
constexpr float kPopUpHalfHeight = 25.0f;  // its text's box
constexpr float kDigitsHalfHeight = 25.0f;

struct Shooting : GameTest {
    // The score and praise pop-ups on the screen now, oldest first.
    std::vector<ScoreTxtView*> PopUps() const {
        std::vector<ScoreTxtView*> found;
        for (platform::Transform* child : screen->GetTransform().Children())
            if (auto* popup = child->GetGameObject().GetComponent<ScoreTxtView>())
                found.push_back(popup);
        return found;
    }
    // How often a path of heights turns from falling to rising or back.
    static int Turns(const std::vector<float>& heights) {
        int turns = 0, way = 0;
        for (std::size_t i = 1; i < heights.size(); ++i) {
            float step = heights[i] - heights[i - 1];
            int now = step > 1e-4f ? 1 : step < -1e-4f ? -1 : 0;
            if (now == 0) continue;
            turns += way != 0 && now != way;
            way = now;
        }
        return turns;
    }
    // The colours whose animals in the tower play their animation now.
    std::set<int> MovingAnimals() const {
        std::set<int> moving;
        for (TrapView* cell : shotpath::CellsUnder(*screen->m_trapBg))
            if (TrapAnimalView* animal = cell->m_TrapAnimalView.Get())
                if (animal->m_Animator && animal->m_Animator->m_speed > 0)
                    moving.insert(animal->m_ind);
        return moving;
    }
};

}  // namespace

TEST_F(Shooting, ABreakCountsTheColourAndShowsItsPointsOneByOneWithPopUps) {
    PlayLevel(1);
    EXPECT_EQ(TextOf(screen->m_nowLvTxt), "1");
    // Level 1: two colours present, panels at -65 and 65 reading 0/60.
    std::vector<int> present;
    for (int i = 0; i < 6; ++i)
        if (screen->m_aniNumMax[i] > 0) present.push_back(i);
    ASSERT_EQ(present.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        int i = present[k];
        EXPECT_EQ(screen->m_aniNumMax[i], 60);
        EXPECT_TRUE(Shown(screen->m_animabg[i]));
        EXPECT_EQ(screen->m_animabg[i]->LocalPosition(), glm::vec3(k == 0 ? -65 : 65, -120, 0));
        EXPECT_EQ(TextOf(screen->m_animaNum[i]), "0/60");
    }

    // Shoot at the middle until a shot breaks a group.
    int before = 0;
    for (int shot = 0; shot < 6 && screen->m_scoreVal == 0; ++shot) {
        Tap("0 0");
        ASSERT_TRUE(RunUntil([&] { return screen->m_scoreVal > 0; }, 0.6f) ||
                    screen->m_scoreVal == 0);
    }
    ASSERT_EQ(screen->m_scoreVal, 1) << "the first point of a burst comes at once";
    int broken = 0;
    for (int i : present)
        broken += screen->m_aniNum[i];
    ASSERT_GT(broken, 3);
    for (int i : present)
        EXPECT_EQ(TextOf(screen->m_animaNum[i]), std::to_string(screen->m_aniNum[i]) + "/60");
    EXPECT_EQ(TextOf(screen->m_missscoreTxt), std::to_string(broken))
        << "the score reads the whole burst at once, with the counters";

    // The rest 0.05 s (5 frames) apart, each with a "+1" pop-up.
    for (int k = 1; k < broken; ++k) {
        Run(0.04f);
        EXPECT_EQ(screen->m_scoreVal, before + k) << k;
        Frame();
        EXPECT_EQ(screen->m_scoreVal, before + k + 1) << k;
        EXPECT_EQ(TextOf(screen->m_missscoreTxt), std::to_string(broken));
    }
    std::vector<ScoreTxtView*> popups = PopUps();
    ASSERT_FALSE(popups.empty());
    ScoreTxtView* newest = popups.back();
    EXPECT_EQ(TextOf(newest->m_txt), "+1");
    // Over the tower, and even risen all the way still below the score's digits.
    glm::vec3 digits = screen->m_missscoreTxt->GetTransform().Position();
    glm::vec3 at = newest->GetTransform().Position();
    EXPECT_LT(at.y + kPopUpRise + kPopUpHalfHeight, digits.y - kDigitsHalfHeight);
    Run(1.2f);
    EXPECT_TRUE(PopUps().empty()) << "each pop-up lives 1.1 s";
}

TEST_F(Shooting, AChainOfTenOrMorePraisesTheShotAtItsStartWithTheTipsInTurn) {
    PlayLevel(1);
    glm::vec3 at = screen->m_trapBg->Position() + glm::vec3(0, 2, -7);  // the tower's face
    std::size_t before = PopUps().size();
    screen->chainBroken(9, at);
    EXPECT_EQ(PopUps().size(), before) << "a chain of 9 goes unpraised";
    for (std::size_t k = 0; k < AppConst::m_Tips.size() + 1; ++k) {
        SCOPED_TRACE(k);
        screen->chainBroken(10 + int(k), at);
        std::vector<ScoreTxtView*> popups = PopUps();
        ASSERT_EQ(popups.size(), before + k + 1);
        EXPECT_EQ(TextOf(popups.back()->m_txt), AppConst::m_Tips[k % AppConst::m_Tips.size()]);
        // 1.6 times the "+1" of the template (36 points in 120 by 50), a word's width across.
        EXPECT_EQ(popups.back()->m_txt->m_fontSize, 57);
        EXPECT_EQ(popups.back()->m_txt->GetGameObject().GetComponent<platform::UiRect>()->m_size,
                  glm::vec2(480, 80));
    }
    // Where the chain started: a point drawn at the screen's middle column.
    glm::vec3 shown = PopUps().back()->GetTransform().LocalPosition();
    EXPECT_NEAR(shown.x, 0.0f, 1.0f);
    EXPECT_LE(shown.y, 230.0f);
}

struct DragCase {
    const char* name;
    float dx;
    float turn;  // degrees from the turn at touch start
    bool fires;
};

class Dragging : public GameTest, public testing::WithParamInterface<DragCase> {};

TEST_P(Dragging, TurnsTheViewPastTwentyPixelsSidewaysAndThenDoesNotFire) {
    const DragCase& c = GetParam();
    PlayLevel(1);
    int balls = Game().m_ballNum;
    Script("at 0 drag 0 0 " + std::to_string(c.dx) + " 0 0.1");
    Run(0.2f);
    EXPECT_EQ(Game().m_ballNum, c.fires ? balls - 1 : balls);
    glm::quat expected = platform::QuatFromEulerDegrees({0, c.turn, 0});
    EXPECT_NEAR(std::abs(glm::dot(screen->m_cameraBg->LocalRotation(), expected)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Drags, Dragging,
                         testing::Values(DragCase{"Right20Fires", 20, 0, true},
                                         DragCase{"Left20Fires", -20, 0, true},
                                         DragCase{"Right21Turns", 21, 10.5f, false},
                                         DragCase{"Left360TurnsHalfRound", -360, -180, false},
                                         DragCase{"Right720TurnsOnce", 720, 360, false}),
                         testsupport::ByName());

TEST_F(Shooting, ATapAtTheCentrePushesStraightAheadAndUp) {
    PlayLevel(1);
    screen->removeAllChild(screen->m_trapBg.Get());  // an empty view: nothing in the way
    Frame();
    platform::GameObject* ball = screen->m_ballNow.Get();
    ASSERT_TRUE(ball);
    auto* body = ball->GetComponentInChildren<platform::Rigidbody>();
    ASSERT_LT(std::abs(glm::dot(ball->GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 0.9999f)
        << "loaded, it turns with the camera";
    Tap("0 0");
    ASSERT_TRUE(RunUntil([&] { return glm::length(body->Velocity()) > 0; }, 0.1f));
    // Set upright in the world as it leaves, so every shot looks the same in flight.
    glm::quat upright = ball->GetTransform().Rotation();
    for (float part : {upright.x, upright.y, upright.z})
        EXPECT_NEAR(part, 0.0f, 1e-6f);
    EXPECT_NEAR(std::abs(upright.w), 1.0f, 1e-6f);
    // One default-mode push of F over a 0.02 s step on a ball of mass 1, plus a step of gravity,
    // in the screen's (the camera's) axes.
    glm::quat toScreen = glm::inverse(screen->m_Camera->Rotation());
    glm::vec3 gravity = toScreen * glm::vec3(0, -9.81f * 0.02f, 0);
    glm::vec3 v = toScreen * body->Velocity() - gravity;
    EXPECT_NEAR(v.x, 0.0f, 0.01f);
    EXPECT_NEAR(v.y, 7980 * 0.02f, 0.01f);
    EXPECT_NEAR(v.z, 35000 * 0.02f, 0.01f);
    EXPECT_EQ(ball->GetTransform().Parent(), screen->m_ballRunBg.Get());
    EXPECT_THAT(Sounds(), testing::Contains("shoot"));
    Run(0.3f);
    EXPECT_THAT(Sounds(), testing::Not(testing::Contains("shoot"))) << "once, not looping";
}

TEST_F(Shooting, TheQueueLoadsSwapsAndRefusesShotsWhileBallsMove) {
    platform::Random::Seed(1);  // a queue of two colours, so a swap shows in the colours too
    PlayLevel(1);
    platform::GameObject* first = screen->m_ballNow.Get();
    platform::GameObject* second = screen->m_ballNext.Get();
    int firstInd = screen->m_ballInd, secondInd = screen->m_ballNextInd;
    ASSERT_TRUE(first && second);
    ASSERT_NE(firstInd, secondInd);
    EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(second->GetTransform().LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(second->GetTransform().LocalScale(), glm::vec3(0.5f));
    EXPECT_EQ(BallOf(second)->m_colorInd, secondInd) << "the next ball wears the next colour";
    EXPECT_EQ(TextOf(screen->m_ballNumTxt), "15");
    EXPECT_EQ(Game().m_ballNum, 14);

    // Swapping twice restores the order and costs nothing; a tap during a swap does nothing.
    Tap(kSwap);
    Run(0.1f);
    EXPECT_GT(first->GetTransform().LocalScale().x, 0.6f) << "the two trade sizes as they move";
    EXPECT_LT(first->GetTransform().LocalScale().x, 0.95f);
    EXPECT_GT(second->GetTransform().LocalScale().x, 0.55f);
    EXPECT_LT(second->GetTransform().LocalScale().x, 0.9f);
    Run(0.1f);
    EXPECT_TRUE(screen->m_isChange);
    EXPECT_FALSE(Shown(screen->m_ballChangeSp));
    Tap("0 0");
    Run(0.24f);
    EXPECT_EQ(screen->m_ballNow.Get(), first) << "a swap takes 0.5 s";
    EXPECT_TRUE(screen->m_isChange);
    Run(0.1f);
    EXPECT_EQ(Game().m_ballNum, 14);
    EXPECT_EQ(screen->m_ballNow.Get(), second);
    EXPECT_EQ(screen->m_ballInd, secondInd);
    EXPECT_EQ(first->GetTransform().LocalPosition(), glm::vec3(1, 0, 0)) << "gone behind";
    EXPECT_EQ(MovingAnimals(), std::set<int>{secondInd}) << "the loaded colour's animals stir";
    EXPECT_FALSE(screen->m_isChange);
    Tap(kSwap);
    std::vector<float> forward, back;  // heights frame by frame
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        forward.push_back(first->GetTransform().LocalPosition().y);
        back.push_back(second->GetTransform().LocalPosition().y);
    }
    EXPECT_EQ(Turns(forward), 1) << "the ball coming forward dips once";
    EXPECT_EQ(Turns(back), 1) << "the one going back rises once";
    EXPECT_EQ(screen->m_ballNow.Get(), first);
    EXPECT_EQ(screen->m_ballNext.Get(), second);
    EXPECT_EQ(screen->m_ballInd, firstInd);
    EXPECT_EQ(MovingAnimals(), std::set<int>{firstInd});
    EXPECT_EQ(first->GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(Game().m_ballNum, 14);

    // A shot: the next ball arcs forward for 0.3 s, during which a tap does nothing.
    Tap("0 0");
    Run(0.03f);
    EXPECT_EQ(screen->m_ballNow.Get(), second);
    EXPECT_TRUE(screen->m_isChange);
    EXPECT_FALSE(Shown(screen->m_ballNumTxt)) << "the count waits for the ball";
    EXPECT_EQ(TextOf(screen->m_ballNumTxt), "14");
    EXPECT_EQ(Game().m_ballNum, 13);
    Tap("0 0");
    std::vector<float> loading;
    for (int frame = 0; frame < 12; ++frame) {
        Frame();
        loading.push_back(second->GetTransform().LocalPosition().y);
    }
    EXPECT_LT(second->GetTransform().LocalPosition().y, -0.8f) << "one dip of 1, at mid-load";
    float growing = second->GetTransform().LocalScale().x;
    EXPECT_GT(growing, 0.6f);
    EXPECT_LT(growing, 0.9f) << "from the half size behind to full size";
    for (int frame = 0; frame < 13; ++frame) {
        Frame();
        loading.push_back(second->GetTransform().LocalPosition().y);
    }
    EXPECT_EQ(Turns(loading), 1) << "one dip";
    EXPECT_EQ(Game().m_ballNum, 13);
    EXPECT_TRUE(screen->m_isChange);
    Run(0.05f);
    EXPECT_FALSE(screen->m_isChange);
    EXPECT_TRUE(Shown(screen->m_ballNumTxt));
    EXPECT_EQ(second->GetTransform().LocalScale(), glm::vec3(1));

    // Each new ball behind wears the colour drawn for it.
    std::set<int> drawn;
    for (int shot = 0; shot < 6; ++shot) {
        ASSERT_TRUE(screen->m_ballNext);
        EXPECT_EQ(BallOf(screen->m_ballNext.Get())->m_colorInd, screen->m_ballNextInd);
        drawn.insert(screen->m_ballNextInd);
        Tap(kSky);
        Run(0.4f);
    }
    EXPECT_GT(drawn.size(), 1u) << "both colours came";
}
