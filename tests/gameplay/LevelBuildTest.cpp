// Building a level and starting play: the tower row, the HUD, the camera, the first build.
#include "GameFixture.h"

#include "effects/Guidance.h"
#include "playfield/TrapGroupView.h"

#include <functional>
#include <set>

using LevelBuild = GameTest;

// The tower must stand at the same place for each of the three levels, so only the row it is built
// from tells level 5 apart from levels 3 and 4.
TEST_F(LevelBuild, TheFirstLevelsAlwaysBuildTheFirstRowAndLaterOnesARandomRow) {
    std::set<int> rowsOfLevel5;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        for (int level : {3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            // Seeded right before the build, so the row drawn for level 5 depends on this seed and
            // not on how many numbers the builds before it used up.
            platform::Random::Seed(seed);
            StartLevel(level);
            TrapGroupView* tower = screen->m_TrapGroupView.Get();
            ASSERT_TRUE(tower);
            EXPECT_EQ(tower->GetTransform().LocalPosition(), glm::vec3(0, -10, 0));
            if (level <= 4) {
                EXPECT_EQ(tower->m_trapInd, 1);
                EXPECT_EQ(tower->m_trapName.front(), "trapGroupB");
            } else {
                // The table's name is cut to the length of the tower's own before the two are
                // compared, so a longer entry in the table still matches as long as it begins with
                // the tower's name.
                rowsOfLevel5.insert(tower->m_trapInd);
                EXPECT_EQ(tower->m_trapName.front(),
                          std::string(AppConst::m_TrapInfo[tower->m_trapInd].m_name)
                              .substr(0, tower->m_trapName.front().size()));
            }
        }
    }
    // A fixed row would leave one entry in the set. Six seeds have to give at least three
    // different rows, which leaves room for some of them to draw the same one.
    EXPECT_GE(rowsOfLevel5.size(), 3u);
}

TEST_F(LevelBuild, TheCameraStartsAtTheTowerAndTheHudSlidesInAsTheFirstBallComes) {
    StartLevel(2);
    auto y = [](const auto& ref) { return hud::TransformOf(ref)->LocalPosition().y; };
    // Parked off the screen, then in place 0.5 s after a 0.5 s wait.
    EXPECT_EQ(y(screen->m_backBtn), -60 + 150);
    // Each sum is the resting height plus the offset it is parked at: this one rests at -65 and
    // starts at 285, while the tool buttons rest at 200 and start at -100, so they come in from
    // the other side.
    EXPECT_EQ(y(screen->m_lvBg), -65 + 350);
    EXPECT_EQ(y(screen->m_btnTool[0]), 200 - 300);
    EXPECT_EQ(y(screen->m_btnTool[1]), 200 - 300);
    EXPECT_FALSE(Shown(screen->m_ballNumTxt));
    EXPECT_FALSE(Shown(screen->m_ballChangeSp)) << "no ball to swap yet";
    EXPECT_EQ(TextOf(screen->m_nowLvTxt), "2");
    EXPECT_EQ(Game().m_ballNum, 20);
    EXPECT_EQ(screen->m_Camera->LocalPosition(), glm::vec3(0, 2.5f, -23));
    EXPECT_NEAR(screen->m_Camera->LocalEulerAngles().x, 5, 1e-4f);
    // 0.48 s is just inside the 0.5 s wait, so nothing may have moved yet. The next 0.03 s cross
    // it, and the last 0.5 s end at 1.01 s, just after the slide is over.
    Run(0.48f);
    EXPECT_FALSE(screen->m_isStartGame);
    EXPECT_FALSE(screen->m_ballNow);
    EXPECT_FALSE(Shown(screen->m_ballChangeSp));
    EXPECT_EQ(y(screen->m_backBtn), -60 + 150);
    Run(0.03f);
    EXPECT_TRUE(screen->m_isStartGame);
    EXPECT_TRUE(screen->m_ballNow);
    EXPECT_TRUE(Shown(screen->m_ballNumTxt));
    Run(0.5f);
    EXPECT_EQ(y(screen->m_backBtn), -60);
    EXPECT_EQ(y(screen->m_lvBg), -65);
    EXPECT_EQ(y(screen->m_btnTool[0]), 200);
    EXPECT_EQ(y(screen->m_btnTool[1]), 200);
}

TEST_F(LevelBuild, TheDragHintsShowOnTheFirstBuildOnlyAndHideAfterADrag) {
    StartLevel(1);
    EXPECT_TRUE(Shown(screen->m_touchTipsL));
    EXPECT_TRUE(Shown(screen->m_touchTipsR));
    EXPECT_EQ(Stored().m_stepInd, 1);
    // A spotlight over the touch area: its hole starts wider than the screen and closes in.
    ASSERT_TRUE(screen->m_touchGuide);
    EXPECT_TRUE(Shown(screen->m_touchGuide));
    RectGuidanceController& guide = *screen->m_touchGuide;
    EXPECT_GT(guide._currentWidth, 360.0f);
    Run(1.1f);
    // The hole may still be closing here, so its width is held between two bounds: under 400, and
    // no narrower than its target.
    EXPECT_LT(guide._currentWidth, 360.0f + 40.0f);
    EXPECT_GE(guide._currentWidth, guide._targetWidth);
    // 100 pixels sideways is far past the 20 that still count as a tap in the shooting tests, so
    // this is a drag and not a shot.
    Script("at 0 drag 0 0 100 0 0.1");
    Run(0.2f);
    EXPECT_FALSE(Shown(screen->m_touchTipsL));
    EXPECT_FALSE(Shown(screen->m_touchTipsR));
    EXPECT_FALSE(Shown(screen->m_touchGuide));
}

TEST_F(LevelBuild, TheSpotlightGoesWithTheFirstShotOrTheEndOfTheLevelWhileTheHintsStay) {
    struct Case {
        const char* what;
        std::function<void(GameTest&)> act;
        int shots;
        bool spotlight;
    };
    const Case cases[] = {
        {"a press on the swap control", [](GameTest& t) { t.Tap(kSwap); }, 0, true},
        {"the first shot", [](GameTest& t) { t.Tap("0 0"); }, 1, false},
        {"a fail", [](GameTest& t) { t.screen->endGameView(false); }, 0, false},
        {"a win", [](GameTest& t) { t.screen->endGameView(true); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Showing the hints stores m_stepInd 1, so without a new record the second case would
        // start with no spotlight to lose.
        StoreRecord(UserInfo{});
        PlayLevel(1);
        ASSERT_TRUE(Shown(screen->m_touchGuide));
        int balls = Game().m_ballNum;
        c.act(*this);
        Run(0.1f);
        EXPECT_EQ(Game().m_ballNum, balls - c.shots);
        EXPECT_EQ(Shown(screen->m_touchGuide), c.spotlight);
        EXPECT_TRUE(Shown(screen->m_touchTipsL));
        EXPECT_TRUE(Shown(screen->m_touchTipsR));
    }
}

TEST_F(LevelBuild, APlayerWhoHasSeenTheDragHintsDoesNotSeeThemAgain) {
    UserInfo seen;
    seen.m_stepInd = 1;
    StoreRecord(seen);
    StartLevel(1);
    EXPECT_FALSE(Shown(screen->m_touchTipsL));
    EXPECT_FALSE(Shown(screen->m_touchGuide));
}

TEST_F(LevelBuild, StartingALevelKeepsTheRestOfTheStoredRecord) {
    UserInfo returning;
    returning.m_missInd = 9;
    returning.SoundState = false;
    returning.m_tool1Nums = 4;
    returning.m_hightSrc = 77;
    // Already 1, the value the first showing of the hints stores, so the hints cannot make the
    // records differ.
    returning.m_stepInd = 1;
    returning.m_skinInfos = {1, 0, 1, 0};
    StoreRecord(returning);
    StartLevel(3);
    EXPECT_EQ(Game().m_missionInd, 3);
    Run(1.0f);
    UserInfo expected = returning;
    // The one field expected to change: the level started replaces the stored 9.
    expected.m_missInd = 3;
    // Comparing the written text covers each field that goes into the record, with no list of
    // fields to keep up here.
    EXPECT_EQ(platform::WriteJsonRecord(User()), platform::WriteJsonRecord(expected));
    EXPECT_EQ(Stored().m_hightSrc, 77);
}

TEST_F(LevelBuild, TheTestLayoutStandsFartherBackAndFiresOnlyBombs) {
    // The flag is static and outlives the test, so it is raised just around the calls that need it
    // and put back at once.
    AppConst::m_isTest = true;
    PlayLevel(1);
    AppConst::m_isTest = false;
    EXPECT_EQ(screen->m_Camera->LocalPosition(), glm::vec3(0, 30.5f, -123));
    EXPECT_EQ(Game().m_colorData.size(), 4u) << "row 0's colours";
    EXPECT_EQ(User().m_tool1Nums, 99);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(screen->m_aniNumMax[i], screen->m_aniNumMax[i] > 0 ? 30 : 0);
    EXPECT_TRUE(Loaded()->m_isBump);
    // In the normal layout this call would have the camera a floor lower within 0.5 s. With the
    // flag up it has to stay at 30.5.
    AppConst::m_isTest = true;
    screen->downCamera();
    AppConst::m_isTest = false;
    Run(0.5f);
    EXPECT_EQ(screen->m_Camera->LocalPosition().y, 30.5f);
}
