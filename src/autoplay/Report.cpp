/*
 * Turns the results of runs into report rows and figures, and reads rows back. ReportRow and
 * ParseReportRow are a pair that share the column order of kReportHeader and the end words in
 * kEnds. FiguresByLevel and FiguresByTemplate group the same runs in two ways, and SummaryLine
 * words one level's figures. Nothing is kept between calls.
 */
#include "autoplay/Report.h"

#include "platform/ParseNumber.h"

#include <spdlog/fmt/fmt.h>
#include <algorithm>
#include <cmath>
#include <map>

namespace autoplay {
namespace {

// Has to agree with kReportHeader, with the fields ReportRow writes and with the indexes
// ParseReportRow reads.
constexpr int kColumns = 11;
constexpr std::pair<RunEnd, std::string_view> kEnds[] = {
    {RunEnd::Won, "won"}, {RunEnd::OutOfBalls, "out_of_balls"}, {RunEnd::CutOff, "cut_off"}};

// Takes a copy because it sorts. An even count averages the middle two: 3, 5, 8 and 20 give 6.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

std::string Band(const LevelFigures& f) {
    return f.tooHard ? "too hard" : f.tooEasy ? "too easy" : "";
}

}  // namespace

std::string_view EndName(RunEnd end) {
    for (auto [value, name] : kEnds)
        if (value == end) return name;
    return "";
}

// Seconds are rounded to two decimals, so a row read back can differ there from the run. The
// template name goes in unquoted and so must hold no comma, which would make a twelfth field.
std::string ReportRow(const RunResult& run) {
    return fmt::format("{},{},{},{},{},{},{:.2f},{},{},{},{}", run.level, run.seed, run.won ? 1 : 0,
                       run.shots, run.ballsLeft, run.revives, run.gameSeconds, run.cellsBroken,
                       run.cellsFallen, run.floorTemplate, EndName(run.end));
}

std::optional<RunResult> ParseReportRow(std::string_view row) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        std::size_t comma = row.find(',', start);
        // For the last field comma is npos, and substr cuts the overlong length at the end of the
        // row.
        fields.push_back(row.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    RunResult run;
    int won = 0;
    if (fields.size() != kColumns || !platform::ParseNumber(fields[0], run.level) ||
        !platform::ParseNumber(fields[1], run.seed) || !platform::ParseNumber(fields[2], won) ||
        won < 0 || won > 1 || !platform::ParseNumber(fields[3], run.shots) ||
        !platform::ParseNumber(fields[4], run.ballsLeft) ||
        !platform::ParseNumber(fields[5], run.revives) ||
        !platform::ParseNumber(fields[6], run.gameSeconds) ||
        !platform::ParseNumber(fields[7], run.cellsBroken) ||
        !platform::ParseNumber(fields[8], run.cellsFallen))
        return std::nullopt;
    run.won = won == 1;
    run.floorTemplate = fields[9];
    auto end = std::find_if(std::begin(kEnds), std::end(kEnds),
                            [&](const auto& e) { return e.second == fields[10]; });
    // The won column repeats what the end column says, so a row where they disagree, such as 1
    // with cut_off, is refused. The end word must match exactly, so the caller strips any line
    // ending first.
    if (end == std::end(kEnds) || (end->first == RunEnd::Won) != run.won) return std::nullopt;
    run.end = end->first;
    return run;
}

std::vector<LevelFigures> FiguresByLevel(const std::vector<RunResult>& runs,
                                         const std::function<int(int level)>& ballsOf) {
    // Holds pointers into runs, which stays unchanged meanwhile. The map gives the levels in
    // rising order, and a level is in it only with at least one run, so the win rate never divides
    // by 0.
    std::map<int, std::vector<const RunResult*>> byLevel;
    for (const RunResult& run : runs)
        byLevel[run.level].push_back(&run);
    std::vector<LevelFigures> levels;
    for (const auto& [level, played] : byLevel) {
        LevelFigures f;
        f.level = level;
        f.runs = static_cast<int>(played.size());
        f.balls = ballsOf(level);
        std::vector<double> shots, left;
        int wins = 0;
        for (const RunResult* run : played) {
            wins += run->won ? 1 : 0;
            f.cutOff += run->end == RunEnd::CutOff ? 1 : 0;
            shots.push_back(run->shots);
            left.push_back(run->ballsLeft);
        }
        f.winRate = static_cast<double>(wins) / f.runs;
        f.medianShots = Median(shots);
        f.medianBallsLeft = Median(left);
        // Whole-number test: 4 wins of 10 are too hard, 5 of 10 are not.
        f.tooHard = wins * 2 < f.runs;
        // With 15 balls, a median of 8 left is too easy (16 over 15) and 7.5 is not. A level won
        // every time cannot also be too hard.
        f.tooEasy = wins == f.runs && f.medianBallsLeft * 2 > f.balls;
        levels.push_back(f);
    }
    return levels;
}

std::vector<TemplateFigures> FiguresByTemplate(const std::vector<RunResult>& runs) {
    std::map<std::string, TemplateFigures> byName;
    TemplateFigures every;
    for (const RunResult& run : runs) {
        TemplateFigures& named = byName[run.floorTemplate];
        named.name = run.floorTemplate;
        // Each run counts twice, for its template and for the total. A level outside kBands counts
        // in all but in no band.
        for (TemplateFigures* f : {&named, &every}) {
            f->all.runs += 1;
            f->all.wins += run.won ? 1 : 0;
            for (int b = 0; b < kBandCount; ++b)
                if (run.level >= kBands[b].first && run.level <= kBands[b].last) {
                    f->bands[b].runs += 1;
                    f->bands[b].wins += run.won ? 1 : 0;
                }
        }
    }
    std::vector<TemplateFigures> rows;
    for (auto& [name, figures] : byName)
        rows.push_back(std::move(figures));
    // The total must stay last: its name is empty, as a template's can be, so readers know it by
    // its place.
    rows.push_back(std::move(every));
    return rows;
}

std::string SummaryLine(const LevelFigures& f) {
    // Wins are recovered from the rate; rounding matters because the product can land just under a
    // whole number, and a plain cast would then lose a win.
    int wins = static_cast<int>(std::lround(f.winRate * f.runs));
    std::string line = fmt::format(
        "level {}: won {}/{} ({:.0f}%), median {:g} shots, median {:g} "
        "of {} balls left",
        f.level, wins, f.runs, f.winRate * 100, f.medianShots, f.medianBallsLeft, f.balls);
    if (f.cutOff > 0) line += fmt::format(", {} cut off", f.cutOff);
    if (!Band(f).empty()) line += ", " + Band(f);
    return line;
}

std::string ReportCsv(const std::vector<RunResult>& runs) {
    std::string csv = std::string(kReportHeader) + "\n";
    for (const RunResult& run : runs)
        csv += ReportRow(run) + "\n";
    return csv;
}

}  // namespace autoplay
