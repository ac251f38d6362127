// The ends of a level, played: a win, running out of balls, the fail, the revive, and leaving.
#include "GameFixture.h"

#include "platform/physics/Rigidbody.h"
#include "playfield/TrapGroupView.h"
#include "screens/MainMenuView.h"

using Ending = GameTest;

namespace {

// Fires balls over the tower until `keep` are left; the level cannot be won that way.
void ShootIntoTheSky(GameTest& t, int keep = 0) {
    for (int left = t.Game().m_ballNum; left > keep; --left) {
        t.Tap(GameTest::kSky);
        t.Run(0.35f);
        ASSERT_EQ(t.Game().m_ballNum, left - 1) << "a shot did not fire";
    }
}

}  // namespace

TEST_F(Ending, AWinSavesTheNextLevelAtOnceAndShowsTheWinScreenTwoSecondsLater) {
    UserInfo returning;
    returning.m_tool1Nums = 5;
    returning.m_hightSrc = 3;
    StoreRecord(returning);
    PlayLevel(1);
    // Some points first, then bombs until every colour is freed.
    for (int shot = 0; shot < 6 && screen->m_scoreVal <= returning.m_hightSrc; ++shot) {
        Tap("0 0");
        Run(1.0f);
    }
    ASSERT_GT(screen->m_scoreVal, returning.m_hightSrc);
    int balls = Game().m_ballNum;
    for (int bomb = 0; bomb < 5 && !screen->m_isEnd; ++bomb) {
        Tap(kBomb);
        Run(0.05f);
        ASSERT_TRUE(Loaded()->m_isBump);
        Tap("0 0");
        ASSERT_FALSE(RunUntil([&] { return screen->m_isEnd; }, 2.0f) && !screen->m_isEnd);
    }
    ASSERT_TRUE(screen->m_isEnd);
    EXPECT_LT(Game().m_ballNum, balls);
    for (int i = 0; i < 6; ++i)
        EXPECT_GE(screen->m_aniNum[i], screen->m_aniNumMax[i]) << i;

    // Saved before anything shows: level 2 and the best score.
    EXPECT_EQ(Stored().m_missInd, 2);
    EXPECT_EQ(Stored().m_hightSrc, screen->m_scoreVal);
    EXPECT_FALSE(Shown(screen->m_WinView));
    EXPECT_FALSE(Shown(screen->m_btnTool[0]));
    EXPECT_FALSE(Shown(screen->m_ballNumTxt));
    screen->clickBack();  // the back button before the win screen is up
    EXPECT_TRUE(screen->GetGameObject().ActiveSelf()) << "the ended level stays";
    glm::vec3 camera = screen->m_Camera->LocalPosition();  // a frame into the pull-back
    Run(1.98f);
    EXPECT_FALSE(Shown(screen->m_WinView));
    // The pull-back; a floor's descent may still have been running when it began.
    EXPECT_NEAR(screen->m_Camera->LocalPosition().y, camera.y - 8, 1.0f);
    EXPECT_NEAR(screen->m_Camera->LocalPosition().z, -23 - 25, 0.01f);
    Run(0.03f);
    EXPECT_TRUE(Shown(screen->m_WinView));
    // The orbit: the rig keeps turning, 18 degrees a second.
    glm::quat before = screen->m_cameraBg->LocalRotation();
    Run(1.0f);
    float turned =
        glm::degrees(glm::angle(screen->m_cameraBg->LocalRotation() * glm::inverse(before)));
    EXPECT_NEAR(turned, 18, 0.5f);

    // Later breaks change nothing, and the Back key stays on the win screen.
    int freed = screen->m_aniNum[0];
    screen->breakTrap(0);
    EXPECT_EQ(screen->m_aniNum[0], freed);
    Script("at 0 back");
    Run(0.05f);
    EXPECT_TRUE(screen->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(screen->m_WinView));
}

TEST_F(Ending, TheWinBlastComesHalfASecondIntoThePullBackAndThrowsTheTowerApart) {
    PlayLevel(1);
    auto blasts = [&] {
        std::vector<platform::Transform*> found;
        for (platform::Transform* child : screen->m_trapBg->Children())
            if (child->GetGameObject().Name() == "presentblast") found.push_back(child);
        return found;
    };
    struct Cell {
        platform::Ref<platform::Transform> at;
        glm::vec3 before;
    };
    std::vector<Cell> cells;
    for (int i = 0; i < MainGameView::kColours; ++i)
        while (!screen->m_isEnd && screen->m_aniNum[i] < screen->m_aniNumMax[i])
            screen->breakTrap(i);
    ASSERT_TRUE(screen->m_isEnd);
    Run(0.48f);
    EXPECT_TRUE(blasts().empty());
    for (auto* body :
         screen->m_TrapGroupView->GetGameObject().GetComponentsInChildren<platform::Rigidbody>())
        cells.push_back({&body->GetTransform(), body->GetTransform().Position()});
    ASSERT_FALSE(cells.empty());
    Run(0.04f);
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(blasts()[0]->LocalPosition(), glm::vec3(0, screen->m_moveY, 0));
    EXPECT_EQ(blasts()[0]->LocalScale(), glm::vec3(2.5f));
    EXPECT_EQ(blasts()[0]->LocalRotation(), glm::quat(1, 0, 0, 0)) << "as the template has it";
    Run(0.5f);
    // Thrown: moved away, or already fallen through the catch volume.
    int thrown = 0;
    for (const Cell& cell : cells)
        thrown += !cell.at || glm::distance(cell.at->Position(), cell.before) > 1.0f;
    EXPECT_GT(thrown, static_cast<int>(cells.size()) / 2);
    EXPECT_EQ(blasts().size(), 1u) << "one blast per win";
}

TEST_F(Ending, ThePullBackDropsAndBacksTheCameraAwayAndLevelsItOverHalfASecond) {
    PlayLevel(1);
    platform::Transform& camera = *screen->m_Camera;
    const glm::vec3 from = camera.LocalPosition();
    // Degrees off level.
    auto tilt = [&] {
        return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(camera.LocalRotation().w))));
    };
    ASSERT_NEAR(tilt(), 5.0f, 1e-3f) << "looking down a little in play";
    for (int i = 0; i < MainGameView::kColours; ++i)
        while (!screen->m_isEnd && screen->m_aniNum[i] < screen->m_aniNumMax[i])
            screen->breakTrap(i);
    ASSERT_TRUE(screen->m_isEnd);
    Run(0.25f);
    EXPECT_GT(tilt(), 0.3f) << "levelling";
    EXPECT_LT(tilt(), 4.7f);
    Run(0.22f);
    EXPECT_GT(camera.LocalPosition().z, from.z - 25 + 0.01f) << "still on its way";
    EXPECT_GT(camera.LocalPosition().y, from.y - 8 + 0.01f);
    Run(0.04f);
    EXPECT_FLOAT_EQ(camera.LocalPosition().z, from.z - 25);
    EXPECT_FLOAT_EQ(camera.LocalPosition().y, from.y - 8);
    EXPECT_FLOAT_EQ(camera.LocalPosition().x, from.x);
    EXPECT_LT(tilt(), 0.01f);
}

TEST_F(Ending, OutOfBallsTheCountdownFailsThreeSecondsAfterTheLastShot) {
    PlayLevel(1);
    ShootIntoTheSky(*this, 1);
    // Two to go: one loaded, one behind it to swap with.
    EXPECT_EQ(TextOf(screen->m_ballNumTxt), "2");
    EXPECT_TRUE(screen->m_ballNext);
    EXPECT_TRUE(Shown(screen->m_ballChangeSp));
    ShootIntoTheSky(*this);
    // The last ball is loaded: shown as 1, none behind it, no swap.
    EXPECT_EQ(TextOf(screen->m_ballNumTxt), "1");
    EXPECT_FALSE(screen->m_ballNext);
    EXPECT_FALSE(Shown(screen->m_ballChangeSp));
    ASSERT_TRUE(screen->m_ballNow);

    Tap(kSky);
    ASSERT_TRUE(RunUntil([&] { return Shown(screen->m_timeBg); }, 0.1f));
    EXPECT_FALSE(screen->m_ballNow);
    EXPECT_FALSE(Shown(screen->m_ballNumTxt));
    Run(1.5f);
    EXPECT_NEAR(screen->m_timeSp->GetFillAmount(), 0.75f, 0.02f) << "eased out";
    Run(1.48f);
    EXPECT_FALSE(screen->m_isEnd);
    EXPECT_FALSE(Shown(screen->m_FailView));
    Run(0.03f);
    EXPECT_TRUE(screen->m_isEnd);
    EXPECT_TRUE(Shown(screen->m_FailView));
    EXPECT_FALSE(Shown(screen->m_timeBg));
    EXPECT_FALSE(Shown(screen->m_btnTool[1]));

    // Back stays on the fail screen.
    Script("at 0 back");
    Run(0.1f);
    EXPECT_TRUE(Shown(screen->m_FailView));
    EXPECT_TRUE(screen->GetGameObject().ActiveSelf());

    // The revive: 5 balls, the loaded one counted out, play goes on where it stopped.
    std::array<int, 6> freed = screen->m_aniNum;
    Game().reStartGame();
    EXPECT_FALSE(Shown(screen->m_FailView));
    EXPECT_FALSE(screen->m_isEnd);
    EXPECT_EQ(TextOf(screen->m_ballNumTxt), "5");
    EXPECT_EQ(Game().m_ballNum, 4);
    EXPECT_TRUE(Shown(screen->m_btnTool[0]));
    EXPECT_EQ(screen->m_aniNum, freed);
    Run(0.3f);
    Tap(kSky);
    Run(0.4f);
    EXPECT_EQ(Game().m_ballNum, 3);
}

TEST_F(Ending, AWinDuringTheCountdownWinsAndNeverFails) {
    UserInfo returning;
    returning.m_tool1Nums = 1;
    StoreRecord(returning);
    PlayLevel(1);
    // The last ball loaded, a few animals short of every target, the ball made a bomb: the
    // countdown starts with the shot, and the cells it throws off win within it.
    Game().m_ballNum = 0;
    for (int i = 0; i < 6; ++i)
        screen->m_aniNum[i] = std::max(0, screen->m_aniNumMax[i] - 3);
    Tap(kBomb);
    Run(0.05f);
    ASSERT_TRUE(Loaded()->m_isBump);
    Tap("0 0");
    ASSERT_TRUE(RunUntil([&] { return Shown(screen->m_timeBg); }, 0.1f));
    ASSERT_TRUE(RunUntil([&] { return screen->m_isEnd; }, 2.9f));
    EXPECT_EQ(Stored().m_missInd, 2);
    Run(3.0f);
    EXPECT_FALSE(Shown(screen->m_FailView));
    EXPECT_TRUE(Shown(screen->m_WinView));
}

TEST_F(Ending, BackDuringPlayLeavesTheLevelAndNotBeforeItStarts) {
    StartLevel(1);
    Run(0.3f);  // the HUD is still coming in, no ball yet
    screen->clickBack();
    EXPECT_TRUE(screen->GetGameObject().ActiveSelf());
    Run(0.8f);
    platform::Ref<TrapGroupView> played = screen->m_TrapGroupView;
    Script("at 0 back");
    Run(0.05f);
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
    EXPECT_TRUE(MainMenuView::m_this->GetGameObject().ActiveSelf());
    EXPECT_FALSE(played) << "the menu builds the next tower at once";
    EXPECT_TRUE(screen->m_TrapGroupView);
    EXPECT_EQ(screen->m_ballBg->ChildCount(), 0);
    EXPECT_EQ(screen->m_Camera->LocalPosition(), glm::vec3(0, 2.5f, -23));
}
