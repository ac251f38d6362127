// The level report: one CSV row per run, per-level figures, the one-line summary of a level, and
// a self-contained HTML page with a table and an inline SVG chart.
#pragma once

#include "autoplay/LevelRun.h"

#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

constexpr std::string_view kReportHeader =
    "level,seed,won,shots,balls_left,revives,game_seconds,cells_broken,cells_fallen,template,end";

// The end column's words: "won", "out_of_balls", "cut_off".
std::string_view EndName(RunEnd end);

std::string ReportRow(const RunResult& run);
// A row as ReportRow writes it; nothing for any other text.
std::optional<RunResult> ParseReportRow(std::string_view row);

struct LevelFigures {
    int level = 0;
    int runs = 0;
    double winRate = 0.0;  // 0 to 1
    double medianShots = 0.0;
    double medianBallsLeft = 0.0;
    int balls = 0;   // the level gives
    int cutOff = 0;  // runs still in play when their time ran out
    // Outside the band: won under half the time, or every time with over half the balls left.
    bool tooHard = false;
    bool tooEasy = false;
};

// The figures of each level the runs touch, by level; ballsOf gives a level's balls.
std::vector<LevelFigures> FiguresByLevel(const std::vector<RunResult>& runs,
                                         const std::function<int(int level)>& ballsOf);

// "level 3: won 9/10 (90%), median 14 shots, median 2.5 of 15 balls left", and why it is outside
// the band when it is.
std::string SummaryLine(const LevelFigures& figures);

// Runs and wins of each floor template, in all and in each band of levels.
struct LevelBand {
    int first = 0, last = 0;
};
constexpr LevelBand kBands[] = {{1, 1}, {2, 6}, {7, 15}, {16, 18}, {19, 30}, {31, 40}, {41, 50}};
constexpr int kBandCount = static_cast<int>(std::size(kBands));
struct Tally {
    int runs = 0;
    int wins = 0;
};
struct TemplateFigures {
    std::string name;  // empty for every template together
    Tally all;
    std::array<Tally, kBandCount> bands{};
};
// One row per template by name, then one of every run together.
std::vector<TemplateFigures> FiguresByTemplate(const std::vector<RunResult>& runs);

// What the report was asked for, stated on its page.
struct ReportSettings {
    int firstLevel = 1, lastLevel = 1;
    int seeds = 1;
    bool revive = false;
    double dt = 1.0 / 60.0;
    std::string build;  // which program played the runs
};

std::string ReportCsv(const std::vector<RunResult>& runs);
std::string ReportHtml(const ReportSettings& settings, const std::vector<RunResult>& runs,
                       const std::vector<LevelFigures>& levels);

}  // namespace autoplay
