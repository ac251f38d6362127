// The report's HTML page: no scripts, no outside files, so it reads anywhere offline.
#include "autoplay/Report.h"

#include <spdlog/fmt/fmt.h>
#include <algorithm>

namespace autoplay {
namespace {

// Pixels from one level's bar to the next; the bar itself is 2 narrower, which leaves the gap.
constexpr int kBarWidth = 16;
constexpr int kChartHeight = 200;
// Space on each side of the plot, which also holds the percent labels on the left and the level
// numbers and cut-off dots below.
constexpr int kMargin = 40;
// A bar of 0 % still shows, this tall, so a level never won reads as one and not as a gap.
constexpr double kLeastBar = 2.0;

// Joined to the page as plain text and not passed through fmt::format, so its braces are not
// doubled. The class names have to match those BandClass and the functions below write.
const char* const kStyle =
    "body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;margin-bottom:1.5em}"
    "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right;white-space:nowrap}"
    "tr.hard{background:#fdd}tr.easy{background:#ffe4b3}td.cut{background:#c9302c;color:#fff}"
    "tr.all td{font-weight:bold}"
    ".bar{fill:#6a9fd8}.bar.hard{fill:#d9534f}.bar.easy{fill:#f0ad4e}.cutmark{fill:#000}"
    ".left{fill:none;stroke:#2a7a2a;stroke-width:2}text{font-size:11px}"
    ".key{display:inline-block;width:1em;height:1em;vertical-align:middle;margin:0 .3em 0 1em}";

// Works on one character at a time, so the ampersand of an entity it has just written is not
// escaped again. Single quotes pass unchanged, so the result suits element text and double-quoted
// attributes only.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Serves both table rows and chart bars, and kStyle has a rule for each; an empty string means the
// level is within the band.
const char* BandClass(const LevelFigures& f) {
    return f.tooHard ? "hard" : f.tooEasy ? "easy" : "";
}

// Only the build is free text and needs escaping; the rest are numbers and fixed words. The count
// of runs is passed in as played and not worked out from levels and seeds.
std::string Settings(const ReportSettings& s, std::size_t runs) {
    return fmt::format(
        "<p>Levels {}-{}, {} seeds each ({} runs played), revive {}, {:g} s a frame, build "
        "{}.</p>\n",
        s.firstLevel, s.lastLevel, s.seeds, runs, s.revive ? "on" : "off", s.dt, Escaped(s.build));
}

// Outside the chart, so no number of levels can clip it.
std::string Legend() {
    // The colours repeat those in kStyle and have to change together with them.
    return "<p><span class=\"key\" style=\"background:#6a9fd8\"></span>win rate"
           "<span class=\"key\" style=\"background:#d9534f\"></span>too hard"
           "<span class=\"key\" style=\"background:#f0ad4e\"></span>too easy"
           "<span class=\"key\" style=\"background:#2a7a2a;height:2px\"></span>median balls "
           "left, share of the level's balls"
           "<span class=\"key\" style=\"background:#000;width:.5em;height:.5em\"></span>"
           "runs cut off</p>\n";
}

// Draws one bar per level in the order given, with a line over them for the balls left. Ten levels
// make a picture 240 wide (two margins of 40 and ten steps of 16) and 280 high. Bars are placed by
// index, so levels missing from the list leave no gap.
std::string Chart(const std::vector<LevelFigures>& levels) {
    int width = kMargin * 2 + kBarWidth * static_cast<int>(levels.size());
    int height = kChartHeight + kMargin * 2;
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" "
        "role=\"img\" aria-label=\"win rate and balls left by level\">\n",
        width, height);
    // SVG counts y downward, so a share of 1 lies at 40, the top of the plot, and 0 at 240, its
    // foot.
    auto y = [](double share) { return kMargin + kChartHeight * (1.0 - share); };
    for (int pct : {0, 50, 100})
        svg += fmt::format(
            "<line x1=\"{0}\" x2=\"{1}\" y1=\"{2}\" y2=\"{2}\" stroke=\"#ccc\"/>"
            "<text x=\"2\" y=\"{3}\">{4}%</text>\n",
            kMargin, width - kMargin, y(pct / 100.0), y(pct / 100.0) + 4, pct);
    std::string points;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelFigures& f = levels[i];
        int x = kMargin + kBarWidth * static_cast<int>(i);
        // A win rate of 0.5 gives a bar 100 high that starts at y 140 and ends on the 0% line at
        // 240.
        double bar = std::max(kLeastBar, kChartHeight * f.winRate);
        std::string cut = f.cutOff > 0 ? fmt::format(", {} cut off", f.cutOff) : "";
        // The leading space separates the band from "bar" in the class attribute, giving "bar
        // hard"; a level within the band adds nothing.
        std::string band = *BandClass(f) ? std::string(" ") + BandClass(f) : "";
        svg += fmt::format(
            "<rect class=\"bar{}\" x=\"{}\" y=\"{:.1f}\" width=\"{}\" height=\"{:.1f}\">"
            "<title>level {}: won {:.0f}%{}</title></rect>\n",
            band, x + 1, kMargin + kChartHeight - bar, kBarWidth - 2, bar, f.level, f.winRate * 100,
            cut);
        svg += fmt::format("<text x=\"{}\" y=\"{}\">{}</text>\n", x + 1,
                           kMargin + kChartHeight + 14, f.level);
        if (f.cutOff > 0)
            svg += fmt::format("<circle class=\"cutmark\" cx=\"{}\" cy=\"{}\" r=\"3\"/>\n",
                               x + kBarWidth / 2, kMargin + kChartHeight + 22);
        // Capped at 1 so that the line stays inside the plot when the median exceeds the level's
        // balls; a level with 0 balls is drawn at 0 to avoid the division. 2.5 of 15 left is a
        // share of 0.167, drawn at y 206.7.
        double share = f.balls > 0 ? std::min(1.0, f.medianBallsLeft / f.balls) : 0.0;
        points += fmt::format("{},{:.1f} ", x + kBarWidth / 2, y(share));
    }
    return svg + "<polyline class=\"left\" points=\"" + points + "\"/>\n</svg>\n";
}

// The band's words are the same as those Band in Report.cpp gives the summary line; keep the two
// alike.
std::string LevelTable(const std::vector<LevelFigures>& levels) {
    std::string html =
        "<h2>By level</h2>\n<table>\n<tr><th>level</th><th>runs</th><th>win rate</th>"
        "<th>median shots</th><th>median balls left</th><th>balls</th><th>cut off</th>"
        "<th>band</th></tr>\n";
    for (const LevelFigures& f : levels)
        html += fmt::format(
            "<tr class=\"{}\"><td>{}</td><td>{}</td><td>{:.0f}%</td><td>{:g}</td><td>{:g}</td>"
            "<td>{}</td><td{}>{}</td><td>{}</td></tr>\n",
            BandClass(f), f.level, f.runs, f.winRate * 100, f.medianShots, f.medianBallsLeft,
            f.balls, f.cutOff > 0 ? " class=\"cut\"" : "", f.cutOff,
            f.tooHard   ? "too hard"
            : f.tooEasy ? "too easy"
                        : "");
    return html + "</table>\n";
}

std::string Rate(const Tally& t) {
    // An empty cell tells a template never played in a band from one that lost there, and avoids
    // dividing by 0.
    if (t.runs == 0) return "<td></td>";
    return fmt::format("<td>{:.0f}% of {}</td>", 100.0 * t.wins / t.runs, t.runs);
}

std::string TemplateTable(const std::vector<RunResult>& runs) {
    std::string html =
        "<h2>By floor template</h2>\n<table>\n<tr><th>template</th><th>runs</th>"
        "<th>win rate</th>";
    // Headings come from kBands and the cells below from bands, which FiguresByTemplate fills in
    // the same order, so a new band needs no change here.
    for (const LevelBand& band : kBands)
        html += band.first == band.last
                    ? fmt::format("<th>level {}</th>", band.first)
                    : fmt::format("<th>levels {}-{}</th>", band.first, band.last);
    html += "</tr>\n";
    std::vector<TemplateFigures> rows = FiguresByTemplate(runs);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TemplateFigures& f = rows[i];
        // The last row is the total. It is told by position because a run without a template also
        // has an empty name and gets a row of its own, shown as "(no tower)".
        bool every = i + 1 == rows.size();
        std::string name = every ? "all" : f.name.empty() ? "(no tower)" : Escaped(f.name);
        html += fmt::format("<tr{}><td>{}</td><td>{}</td>", every ? " class=\"all\"" : "", name,
                            f.all.runs);
        html += f.all.runs > 0 ? fmt::format("<td>{:.0f}%</td>", 100.0 * f.all.wins / f.all.runs)
                               : "<td></td>";
        for (const Tally& band : f.bands)
            html += Rate(band);
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

// Lists each cut-off run with a command line that names its level and seed. The revive argument
// has to be the setting the runs were played with, or the command would ask for a different game.
std::string CutOffRuns(const std::vector<RunResult>& runs, bool revive) {
    std::string items;
    for (const RunResult& run : runs)
        if (run.end == RunEnd::CutOff)
            items += fmt::format(
                "<li>level {} seed {}: {} shots, {} balls left, {:.2f} s "
                "(<code>--headless --autoplay --start-level {} --seed {}{}</code>)</li>\n",
                run.level, run.seed, run.shots, run.ballsLeft, run.gameSeconds, run.level, run.seed,
                revive ? " --revive" : "");
    if (items.empty()) return "<h2>Cut-off runs</h2>\n<p>No run was cut off.</p>\n";
    return "<h2>Cut-off runs</h2>\n<p>Still in play when their time ran out, counted as not "
           "won:</p>\n<ul>\n" +
           items + "</ul>\n";
}

}  // namespace

// Puts the page together in reading order. levels should be the figures of these same runs, since
// the chart and level table use levels while the template table and the cut-off list use runs, and
// nothing here compares them.
std::string ReportHtml(const ReportSettings& settings, const std::vector<RunResult>& runs,
                       const std::vector<LevelFigures>& levels) {
    return std::string(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\">"
               "<title>Critter Tower level report</title><style>") +
           kStyle + "</style></head>\n<body>\n<h1>Level report</h1>\n" +
           Settings(settings, runs.size()) +
           "<p>Marked: won under half the time (too hard), or every time with over half the "
           "balls left (too easy).</p>\n" +
           Legend() + Chart(levels) + LevelTable(levels) + TemplateTable(runs) +
           CutOffRuns(runs, settings.revive) + "</body>\n</html>\n";
}

}  // namespace autoplay
