#include "rules/RulesFixture.h"

#include "gamescreen/MainGameView.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"
#include "platform/Scheduler.h"

using Counters = RulesFixture;

TEST_F(Counters, EveryPresentColourGetsTheLevelsTarget) {
    struct Case {
        int level;
        std::array<int, 6> anims;
        std::array<int, 6> targets;
    };
    const Case cases[] = {
        {1, {0, 7, 0, 0, 5, 0}, {0, 60, 0, 0, 60, 0}},
        {50, {1, 1, 0, 1, 0, 1}, {105, 105, 0, 105, 0, 105}},
        {51, {1, 1, 0, 1, 0, 1}, {110, 110, 0, 110, 0, 110}},
        {51, {1, 1, 1, 1, 1, 1}, {110, 110, 110, 110, 110, 0}},  // only five target fields
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameManager::Instance().m_UserInfo->m_missInd = c.level;
        MainGameView screen;
        screen.setFloors(0, 0, c.anims);
        EXPECT_EQ(screen.m_aniNumMax, c.targets);
    }
}

TEST_F(Counters, TheLevelIsWonOnceWhenEveryColourReachesItsTarget) {
    auto& game = GameManager::Instance();
    game.m_UserInfo->m_missInd = 1;
    game.m_colorData = {1, 4};
    MainGameView screen;
    screen.setFloors(0, 0, {0, 3, 0, 0, 3, 0});

    screen.breakTrap(3);  // absent colour: counted, nothing else
    EXPECT_EQ(screen.m_aniNum[3], 1);
    for (int i = 0; i < 60; ++i)
        screen.breakTrap(1);
    EXPECT_EQ(game.m_colorData, std::vector<int>{4});
    EXPECT_FALSE(screen.m_isEnd);
    screen.breakTrap(1);  // the 61st changes nothing that matters
    EXPECT_EQ(game.m_colorData, std::vector<int>{4});
    for (int i = 0; i < 60; ++i)
        screen.breakTrap(4);
    EXPECT_TRUE(screen.m_isEnd);
    EXPECT_TRUE(game.m_colorData.empty());
    EXPECT_EQ(game.m_UserInfo->m_missInd, 2);
    EXPECT_TRUE(Prefs().HasKey("SaveData"));

    screen.breakTrap(4);  // after the end nothing is counted
    EXPECT_EQ(screen.m_aniNum[4], 60);
    screen.breakTrap(-1);
    screen.breakTrap(6);
}

TEST_F(Counters, AWinRaisesTheBestScoreOnlyWhenBeaten) {
    auto& user = *GameManager::Instance().m_UserInfo;
    user.m_hightSrc = 40;
    MainGameView screen;
    screen.m_scoreVal = 30;
    screen.endGameView(true);
    EXPECT_EQ(user.m_hightSrc, 40);
    MainGameView second;
    second.m_scoreVal = 45;
    second.endGameView(true);
    second.endGameView(true);
    EXPECT_EQ(user.m_hightSrc, 45);
    EXPECT_EQ(user.m_missInd, 3);
}

TEST_F(Counters, APointBurstIsStaggeredAndEndsOneSecondAfterItsLastPoint) {
    platform::SceneLoading::Reset();
    platform::Scheduler::Instance().Clear();
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Scores"));
    platform::FrameLoop loop;
    auto& screen = platform::SceneLoading::Active()->CreateObject({}).AddComponent<MainGameView>();
    auto frame = [&] { loop.Tick(0.01f); };

    for (int i = 0; i < 10; ++i)
        screen.addScore(1);
    EXPECT_EQ(screen.m_scoreVal, 1);
    std::vector<int> seen;
    for (int f = 0; f < 50; ++f) {
        frame();
        seen.push_back(screen.m_scoreVal);
    }
    // 0.05 s apart: one more point every fifth frame of 0.01 s.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(seen[5 * k - 1], 1 + k) << k;
    EXPECT_TRUE(screen.m_isAddTxt);

    for (int f = 0; f < 30; ++f)
        frame();
    screen.addScore(1);  // still in the burst: staggered
    EXPECT_EQ(screen.m_scoreVal, 10);
    for (int f = 0; f < 99; ++f)
        frame();
    EXPECT_TRUE(screen.m_isAddTxt) << "1 s after the last point, not after the first";
    for (int f = 0; f < 3; ++f)
        frame();
    EXPECT_FALSE(screen.m_isAddTxt);
    EXPECT_EQ(screen.m_AddTxtTimes, 0.0f);
    EXPECT_EQ(screen.m_scoreVal, 11);

    screen.addScore(1);  // a new burst: at once
    EXPECT_EQ(screen.m_scoreVal, 12);
    platform::SceneLoading::Reset();
    platform::Scheduler::Instance().Clear();
}

TEST_F(Counters, AStoredLevelAtTheIntLimitWinsAndPlaysTheNextLevel) {
    Prefs().SetString("SaveData", R"({"UserData":{"m_missInd":2147483647}})");
    auto& game = GameManager::Instance();
    EXPECT_EQ(game.m_UserInfo->m_missInd, UserInfo::kMaxCount);

    MainGameView won;
    won.endGameView(true);
    EXPECT_EQ(game.m_UserInfo->m_missInd, UserInfo::kMaxCount + 1);
    game.initGame();
    game.startGame();
    EXPECT_EQ(game.m_missionInd, UserInfo::kMaxCount + 1);
    EXPECT_EQ(game.m_ballNum, 34);
    EXPECT_EQ(game.m_colorData.size(), 4u);
    MainGameView next;
    next.setFloors(0, 0, {1, 1, 0, 1, 0, 1});
    EXPECT_EQ(next.m_aniNumMax, (std::array<int, 6>{110, 110, 0, 110, 0, 110}));
}
