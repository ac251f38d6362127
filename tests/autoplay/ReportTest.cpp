// The report's rows, the figures per level with their band, the summary line and the page.
#include "autoplay/Report.h"

#include <gtest/gtest.h>

namespace {

using autoplay::RunResult;

// Checks how finished runs turn into a CSV row and back, figures per level, tallies per template,
// a summary line and an HTML page. Tests build their runs with Played and pass them on as plain
// values; what FiguresByLevel returns then feeds SummaryLine and ReportHtml. The tests share no
// state. Exact strings pin the column order, rounding and wording, so a change of format has to
// change them too. Played takes the seed from the level (level 8 gives 8001) and the end from won,
// so a cut-off run needs its end overwritten afterwards.
RunResult Played(int level, bool won, int shots, int left) {
    return {level,
            1000ull * level + 1,
            won,
            shots,
            left,
            0,
            12.5,
            40,
            1,
            "trapGroupB",
            won ? autoplay::RunEnd::Won : autoplay::RunEnd::OutOfBalls};
}

// The same count for every level puts the half that the too-easy verdict turns on at 10 balls.
int TwentyBalls(int) {
    return 20;
}

TEST(Report, RowsWriteEveryColumnAndReadBack) {
    // Every number here differs from the others, so two swapped columns would show in the row.
    RunResult run{
        7, 7003, true, 14, 6, 2, 31.256, 181, 3, "trapGroupC|trapGroupD", autoplay::RunEnd::Won};
    EXPECT_EQ(autoplay::ReportRow(run), "7,7003,1,14,6,2,31.26,181,3,trapGroupC|trapGroupD,won");
    // The row keeps two decimals, so 31.256 would read back as 31.26 and the round trip below
    // would not be equal.
    run.gameSeconds = 31.26;
    const std::pair<autoplay::RunEnd, const char*> ends[] = {
        {autoplay::RunEnd::Won, "won"},
        {autoplay::RunEnd::OutOfBalls, "out_of_balls"},
        {autoplay::RunEnd::CutOff, "cut_off"}};
    for (auto [end, name] : ends) {
        run.end = end;
        // won has to follow end: a row where the two disagree is refused, as the last two bad rows
        // below show.
        run.won = end == autoplay::RunEnd::Won;
        std::string row = autoplay::ReportRow(run);
        EXPECT_TRUE(row.ends_with(std::string(",") + name)) << row;
        auto back = autoplay::ParseReportRow(row);
        ASSERT_TRUE(back) << row;
        EXPECT_EQ(*back, run);
    }
    // An empty template leaves two commas side by side and still reads back, unlike the empty seed
    // refused below.
    run.floorTemplate = "";
    EXPECT_EQ(autoplay::ParseReportRow(autoplay::ReportRow(run)), run) << "no tower, no name";
    EXPECT_EQ(autoplay::ReportCsv({Played(8, false, 20, 0)}),
              "level,seed,won,shots,balls_left,revives,game_seconds,cells_broken,cells_fallen,"
              "template,end\n8,8001,0,20,0,0,12.50,40,1,trapGroupB,out_of_balls\n");
    // In order: no text, ten columns, twelve columns, a won that is neither 0 nor 1 (twice), an
    // empty seed, a trailing space, an unknown end, and an end that contradicts won (twice).
    for (const char* bad :
         {"", "7,7003,1,14,6,2,31.26,181,3,trapGroupB",
          "7,7003,1,14,6,2,31.26,181,3,trapGroupB,won,9",
          "7,7003,2,14,6,2,31.26,181,3,trapGroupB,won",
          "7,7003,yes,14,6,2,31.26,181,3,trapGroupB,won", "7,,1,14,6,2,31.26,181,3,trapGroupB,won",
          "7,7003,1,14,6,2,31.26,181,3,trapGroupB,won ",
          "7,7003,1,14,6,2,31.26,181,3,trapGroupB,lost",
          "7,7003,1,14,6,2,31.26,181,3,trapGroupB,cut_off",
          "7,7003,0,14,6,2,31.26,181,3,trapGroupB,won"})
        EXPECT_FALSE(autoplay::ParseReportRow(bad)) << bad;
}

TEST(Report, MarksLevelsWonUnderHalfTheTimeOrAlwaysWithOverHalfTheBallsLeft) {
    struct Case {
        const char* name;
        int wins;  // of 4 runs
        int left;  // balls left in each run
        bool hard, easy;
    };
    // Both limits are strict. 2 of 4 won is in the band and 1 of 4 is too hard; 10 of 20 balls
    // left is in the band and 11 is too easy, but only when every run was won.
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
        // The first c.wins runs are won. All four carry seed 3001, so the win rate also shows that
        // runs with equal seeds are counted separately.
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
    // Level 2 comes first and its shots are unsorted: 9, 12, 10 must be sorted to give the median
    // 10, and balls left 4, 0, 7 to give 4.
    std::vector<RunResult> runs = {Played(2, true, 9, 4), Played(1, true, 5, 10),
                                   Played(2, false, 12, 0), Played(2, true, 10, 7)};
    // A ball count that varies by level shows that the function is asked with the run's own level:
    // 2 gives 20.
    auto levels = autoplay::FiguresByLevel(runs, [](int level) { return level * 10; });
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[1].level, 2);
    EXPECT_EQ(levels[1].runs, 3);
    EXPECT_EQ(levels[1].balls, 20);
    EXPECT_DOUBLE_EQ(levels[1].medianShots, 10);
    EXPECT_DOUBLE_EQ(levels[1].medianBallsLeft, 4);
    // Shots 9 and 12 average to 10.5 and balls 4 and 5 to 4.5. Every run is won with under half
    // the balls left, so the summary ends without a verdict.
    levels = autoplay::FiguresByLevel({Played(4, true, 9, 4), Played(4, true, 12, 5)}, TwentyBalls);
    EXPECT_DOUBLE_EQ(levels[0].medianShots, 10.5) << "an even count takes the middle two";
    EXPECT_EQ(autoplay::SummaryLine(levels[0]),
              "level 4: won 2/2 (100%), median 10.5 shots, median 4.5 of 20 balls left");
    levels = autoplay::FiguresByLevel({Played(5, false, 20, 0)}, TwentyBalls);
    EXPECT_EQ(autoplay::SummaryLine(levels[0]),
              "level 5: won 0/1 (0%), median 20 shots, median 0 of 20 balls left, too hard");
}

TEST(Report, CountsCutOffRunsPerLevelAndSaysSo) {
    RunResult cut = Played(5, false, 3, 17);
    cut.end = autoplay::RunEnd::CutOff;
    // A cut-off run still counts in the medians: shots 3 and 20 give 11.5, balls left 17 and 0
    // give 8.5.
    auto levels = autoplay::FiguresByLevel({cut, Played(5, false, 20, 0)}, TwentyBalls);
    EXPECT_EQ(levels[0].cutOff, 1);
    EXPECT_EQ(autoplay::SummaryLine(levels[0]),
              "level 5: won 0/2 (0%), median 11.5 shots, median 8.5 of 20 balls left, 1 cut off, "
              "too hard");
}

TEST(Report, TalliesEachTemplateByBandOfLevels) {
    // A run either side of every band's edges; the odd levels won.
    const int levels[] = {1, 2, 6, 7, 15, 16, 18, 19, 30, 31, 40, 41, 50};
    std::vector<RunResult> runs;
    for (int level : levels) {
        runs.push_back(Played(level, level % 2 == 1, 10, 0));
        // The second template plays the same levels but loses them all, so its runs match the
        // first one's in each band while its wins stay 0. The joined name is tallied as one
        // template.
        RunResult other = Played(level, false, 10, 0);
        other.floorTemplate = "trapGroupA|trapGroupZ";
        runs.push_back(other);
    }
    auto rows = autoplay::FiguresByTemplate(runs);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "trapGroupA|trapGroupZ");
    EXPECT_EQ(rows[1].name, "trapGroupB");
    EXPECT_EQ(rows[2].name, "") << "every run together comes last";
    // Runs and wins per band. Levels 7 and 15 are both odd, giving {2, 2}; 16 and 18 are both
    // even, giving {2, 0}. A new band needs an entry here, as the loop runs to kBandCount.
    const autoplay::Tally won[] = {{1, 1}, {2, 0}, {2, 2}, {2, 0}, {2, 1}, {2, 1}, {2, 1}};
    for (int b = 0; b < autoplay::kBandCount; ++b) {
        SCOPED_TRACE(autoplay::kBands[b].first);
        EXPECT_EQ(rows[1].bands[b].runs, won[b].runs);
        EXPECT_EQ(rows[1].bands[b].wins, won[b].wins);
        EXPECT_EQ(rows[0].bands[b].runs, won[b].runs);
        EXPECT_EQ(rows[0].bands[b].wins, 0);
        EXPECT_EQ(rows[2].bands[b].runs, 2 * won[b].runs);
        EXPECT_EQ(rows[2].bands[b].wins, won[b].wins);
    }
    EXPECT_EQ(rows[1].all.runs, 13);
    EXPECT_EQ(rows[1].all.wins, 6);
    EXPECT_EQ(rows[2].all.runs, 26);
}

TEST(Report, ThePageStandsAloneWithItsSettingsChartAndTables) {
    RunResult cut = Played(2, false, 4, 16);
    cut.end = autoplay::RunEnd::CutOff;
    RunResult odd = Played(3, true, 12, 3);
    odd.floorTemplate = "<b>&";
    RunResult lost = Played(3, false, 20, 0);
    // Played gives both level 3 runs seed 3001; a seed of its own lets the check below look for
    // this run by name.
    lost.seed = 3002;
    std::vector<RunResult> runs = {Played(1, true, 5, 15), cut, odd, lost};
    auto levels = autoplay::FiguresByLevel(runs, TwentyBalls);
    autoplay::ReportSettings settings{1, 3, 1, true, 0.02, "GCC 12, optimised"};
    std::string html = autoplay::ReportHtml(settings, runs, levels);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    // The 4 comes from the runs passed in, not from the settings, whose three levels of one seed
    // would make 3.
    EXPECT_NE(html.find("<p>Levels 1-3, 1 seeds each (4 runs played), revive on, 0.02 s a frame, "
                        "build GCC 12, optimised.</p>"),
              std::string::npos);
    std::size_t svg = html.find("<svg");
    ASSERT_NE(svg, std::string::npos);
    EXPECT_LT(html.find("median balls left, share of the level's balls"), svg)
        << "the legend stands outside the chart, where no width clips it";
    // A level never won still shows its bar; one always won fills the chart's height.
    EXPECT_NE(html.find("<rect class=\"bar easy\" x=\"41\" y=\"40.0\" width=\"14\" "
                        "height=\"200.0\"><title>level 1: won 100%</title></rect>"),
              std::string::npos);
    // No wins would give a height of 0, so the bar is held at 2.
    EXPECT_NE(html.find("<rect class=\"bar hard\" x=\"57\" y=\"238.0\" width=\"14\" "
                        "height=\"2.0\"><title>level 2: won 0%, 1 cut off</title></rect>"),
              std::string::npos);
    // Bars stand on y = 240 and rise by 200 times the win rate: 50% is 100 high, so y is 140. Each
    // is 14 wide and starts 16 after the last: 41, 57, 73.
    EXPECT_NE(html.find("<rect class=\"bar\" x=\"73\" y=\"140.0\" width=\"14\" "
                        "height=\"100.0\"><title>level 3: won 50%</title></rect>"),
              std::string::npos);
    // The mark sits over the middle of its bar: 57 + 7 = 64 for level 2. Level 1's would be at 48.
    EXPECT_NE(html.find("<circle class=\"cutmark\" cx=\"64\""), std::string::npos);
    EXPECT_EQ(html.find("<circle class=\"cutmark\" cx=\"48\""), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"hard\"><td>2</td><td>1</td><td>0%</td><td>4</td><td>16</td>"
                        "<td>20</td><td class=\"cut\">1</td><td>too hard</td></tr>"),
              std::string::npos);
    // The count of cut-off runs gets its class only when it is not 0.
    EXPECT_NE(html.find("<tr class=\"easy\"><td>1</td><td>1</td><td>100%</td><td>5</td><td>15</td>"
                        "<td>20</td><td>0</td><td>too easy</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr class=\"\"><td>3</td>"), std::string::npos);
    EXPECT_NE(html.find("<th>template</th><th>runs</th><th>win rate</th><th>level 1</th>"
                        "<th>levels 2-6</th><th>levels 7-15</th><th>levels 16-18</th>"
                        "<th>levels 19-30</th><th>levels 31-40</th><th>levels 41-50</th>"),
              std::string::npos);
    // The template's name is escaped. A band without runs gives an empty cell, while a band with
    // runs all lost reads "0% of 2".
    EXPECT_NE(html.find("<tr><td>&lt;b&gt;&amp;</td><td>1</td><td>100%</td><td></td>"
                        "<td>100% of 1</td><td></td>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td>trapGroupB</td><td>3</td><td>33%</td><td>100% of 1</td>"
                        "<td>0% of 2</td><td></td>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr class=\"all\"><td>all</td><td>4</td><td>50%</td>"), std::string::npos);
    // The entry carries the arguments that play the run again, with --revive because the settings
    // have it on.
    EXPECT_NE(html.find("<li>level 2 seed 2001: 4 shots, 16 balls left, 12.50 s "
                        "(<code>--headless --autoplay --start-level 2 --seed 2001 --revive</code>)"
                        "</li>"),
              std::string::npos);
    EXPECT_EQ(html.find("level 3 seed 3002"), std::string::npos) << "lost, not cut off";
    EXPECT_EQ(html.find("<b>&"), std::string::npos);
    // Any of these would make the page load or link to something outside itself.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;

    std::string none =
        autoplay::ReportHtml(settings, {runs[0]}, autoplay::FiguresByLevel({runs[0]}, TwentyBalls));
    EXPECT_NE(none.find("<p>No run was cut off.</p>"), std::string::npos);
    // This looks for any circle, so nothing but the cut-off marks may be drawn as one.
    EXPECT_EQ(none.find("<circle"), std::string::npos);
}

}  // namespace
