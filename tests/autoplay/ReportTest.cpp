// The report's rows, the figures per level with their band, the summary line and the page.
#include "autoplay/Report.h"

#include <gtest/gtest.h>

namespace {

using autoplay::RunResult;

// A run with fixed filler for what the figures don't depend on: no revives, 12.5 seconds, 40 cells
// broken and 1 fallen. Runs of one level share the seed level * 1000 + 1, so grouping can't rely
// on seeds being distinct.
RunResult Played(int level, bool won, int shots, int left) {
    return {level, 1000ull * level + 1, won, shots, left, 0, 12.5, 40, 1};
}

// Stands in for the lookup of a level's ball count, the same for every level, so half the balls is
// 10.
int TwentyBalls(int) {
    return 20;
}

TEST(Report, RowsWriteEveryColumnAndReadBack) {
    RunResult run{7, 7003, true, 14, 6, 2, 31.256, 181, 3};
    EXPECT_EQ(autoplay::ReportRow(run), "7,7003,1,14,6,2,31.26,181,3");
    auto back = autoplay::ParseReportRow("7,7003,1,14,6,2,31.26,181,3");
    ASSERT_TRUE(back);
    // The row keeps two decimals, so 31.256 comes back as 31.26; the run takes the rounded value
    // before the two are compared.
    run.gameSeconds = 31.26;
    EXPECT_EQ(*back, run);
    EXPECT_EQ(autoplay::ReportCsv({run, Played(8, false, 20, 0)}),
              "level,seed,won,shots,balls_left,revives,game_seconds,cells_broken,cells_fallen\n"
              "7,7003,1,14,6,2,31.26,181,3\n8,8001,0,20,0,0,12.50,40,1\n");
    // In turn: nothing at all, a column short, a column too many, a won that is neither 0 nor 1, a
    // won in words, an empty column, and a space after the last number.
    for (const char* bad : {"", "7,7003,1,14,6,2,31.26,181", "7,7003,1,14,6,2,31.26,181,3,9",
                            "7,7003,2,14,6,2,31.26,181,3", "7,7003,yes,14,6,2,31.26,181,3",
                            "7,,1,14,6,2,31.26,181,3", "7,7003,1,14,6,2,31.26,181,3 "})
        EXPECT_FALSE(autoplay::ParseReportRow(bad)) << bad;
}

TEST(Report, MarksLevelsWonUnderHalfTheTimeOrAlwaysWithOverHalfTheBallsLeft) {
    struct Case {
        const char* name;
        int wins;  // of 4 runs
        int left;  // balls left in each run
        bool hard, easy;
    };
    // Both limits are strict. 2 wins of 4 is exactly half and not too hard; 10 of 20 balls is
    // exactly half and not too easy. 15 balls left is over half, but one lost run of the four
    // keeps that level in the band.
    const Case cases[] = {
        {"half the runs won is in the band", 2, 3, false, false},
        {"under half is too hard", 1, 3, true, false},
        {"always won with half the balls left is in the band", 4, 10, false, false},
        {"always won with over half left is too easy", 4, 11, false, true},
        {"not always won, many left, is in the band", 3, 15, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RunResult> runs;
        // The first c.wins runs are won and the rest lost, all with the same balls left, so the
        // median is c.left itself.
        for (int i = 0; i < 4; ++i)
            runs.push_back(Played(3, i < c.wins, 10, c.left));
        auto levels = autoplay::FiguresByLevel(runs, TwentyBalls);
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels[0].tooHard, c.hard);
        EXPECT_EQ(levels[0].tooEasy, c.easy);
        EXPECT_DOUBLE_EQ(levels[0].winRate, c.wins / 4.0);
    }
}

TEST(Report, FiguresAreByLevelWithMedians) {
    std::vector<RunResult> runs = {Played(2, true, 9, 4), Played(1, true, 5, 10),
                                   Played(2, false, 12, 0), Played(2, true, 10, 7)};
    auto levels = autoplay::FiguresByLevel(runs, [](int level) { return level * 10; });
    // Levels come out in rising order although a run of level 2 comes first in the list.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[1].level, 2);
    EXPECT_EQ(levels[1].runs, 3);
    EXPECT_EQ(levels[1].balls, 20);
    // Lost runs count in the medians too: shots 9, 12 and 10 give 10, balls left 4, 0 and 7 give
    // 4.
    EXPECT_DOUBLE_EQ(levels[1].medianShots, 10);
    EXPECT_DOUBLE_EQ(levels[1].medianBallsLeft, 4);
    levels = autoplay::FiguresByLevel({Played(4, true, 9, 4), Played(4, true, 12, 5)}, TwentyBalls);
    EXPECT_DOUBLE_EQ(levels[0].medianShots, 10.5) << "an even count takes the middle two";
    // Balls left 4 and 5 give 4.5, the only kind of figure written with a decimal; the whole
    // medians in the next line have none.
    EXPECT_EQ(autoplay::SummaryLine(levels[0]),
              "level 4: won 2/2 (100%), median 10.5 shots, median 4.5 of 20 balls left");
    levels = autoplay::FiguresByLevel({Played(5, false, 20, 0)}, TwentyBalls);
    EXPECT_EQ(autoplay::SummaryLine(levels[0]),
              "level 5: won 0/1 (0%), median 20 shots, median 0 of 20 balls left, too hard");
}

TEST(Report, ThePageStandsAloneWithATableAndAChart) {
    // One level of each kind: level 1 is won with 15 of 20 balls left, level 2 is lost, and level
    // 3 is won with 3 left, so its row has an empty class.
    auto levels = autoplay::FiguresByLevel(
        {Played(1, true, 5, 15), Played(2, false, 20, 0), Played(3, true, 12, 3)}, TwentyBalls);
    std::string html = autoplay::ReportHtml(levels);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"hard\"><td>2</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"easy\"><td>1</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"\"><td>3</td>"), std::string::npos);
    EXPECT_NE(html.find("<title>level 3: won 100%</title>"), std::string::npos);
    // Any of these would let the page run a script or point at another file, and it must open
    // complete from the one file alone.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

}  // namespace
