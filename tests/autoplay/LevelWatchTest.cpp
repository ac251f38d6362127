// What a run comes to as the watch reads it off the game screen: animals broken free apart from
// those the catch volume caught, the tower's templates, and how the run ended.
#include "rules/RulesFixture.h"

#include "autoplay/LevelRun.h"
#include "gamescreen/MainGameView.h"

using LevelWatchTest = RulesFixture;

TEST_F(LevelWatchTest, TellsBrokenCellsFromCaughtOnesAndHowTheRunEnded) {
    MainGameView screen;
    screen.m_aniNum = {5, 0, 3, 0, 0, 1};
    screen.m_caughtNum = 2;
    autoplay::LevelWatch watch;
    for (int i = 0; i < 30; ++i)
        watch.AfterFrame(screen);
    autoplay::RunResult run = watch.Result(screen, 0.5);
    EXPECT_EQ(run.cellsBroken, 7);
    EXPECT_EQ(run.cellsFallen, 2);
    EXPECT_DOUBLE_EQ(run.gameSeconds, 15.0);
    EXPECT_EQ(run.floorTemplate, "") << "no tower";
    EXPECT_EQ(run.end, autoplay::RunEnd::CutOff) << "still in play";
    EXPECT_FALSE(run.won);
    screen.m_isEnd = true;
    run = watch.Result(screen, 0.5);
    EXPECT_EQ(run.end, autoplay::RunEnd::Won) << "ended without the fail screen";
    EXPECT_TRUE(run.won);
}
