// The level report: one CSV row per run, per-level figures, the one-line summary of a level, and
// a self-contained HTML page with a table and an inline SVG chart.
#pragma once

#include "autoplay/LevelRun.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

constexpr std::string_view kReportHeader =
    "level,seed,won,shots,balls_left,revives,game_seconds,cells_broken,cells_fallen";

std::string ReportRow(const RunResult& run);
// A row as ReportRow writes it; nothing for any other text.
std::optional<RunResult> ParseReportRow(std::string_view row);

struct LevelFigures {
    int level = 0;
    int runs = 0;
    double winRate = 0.0;  // 0 to 1
    double medianShots = 0.0;
    double medianBallsLeft = 0.0;
    int balls = 0;  // the level gives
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

std::string ReportCsv(const std::vector<RunResult>& runs);
std::string ReportHtml(const std::vector<LevelFigures>& levels);

}  // namespace autoplay
