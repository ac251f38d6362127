// The report's HTML page: no scripts, no outside files, so it reads anywhere offline.
#include "autoplay/Report.h"

#include <spdlog/fmt/fmt.h>

namespace autoplay {
namespace {

// The width each level takes up in the chart; the bar drawn is 2 narrower, which leaves a gap
// between neighbours.
constexpr int kBarWidth = 16;
constexpr int kChartHeight = 200;
// Left free on all four sides; the percent labels, level numbers and caption are drawn in it.
constexpr int kMargin = 40;

// The class names must match those Chart and Table write. The text is joined to the page and not
// passed through fmt, so its braces stay single.
const char* const kStyle =
    "body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
    "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}"
    "tr.hard{background:#fdd}tr.easy{background:#ffe4b3}"
    ".bar{fill:#6a9fd8}.bar.hard{fill:#d9534f}.bar.easy{fill:#f0ad4e}"
    ".left{fill:none;stroke:#2a7a2a;stroke-width:2}text{font-size:11px}";

// The width grows with the number of levels: 10 levels make 2 * 40 + 10 * 16 = 240.
std::string Chart(const std::vector<LevelFigures>& levels) {
    int width = kMargin * 2 + kBarWidth * static_cast<int>(levels.size());
    int height = kChartHeight + kMargin * 2;
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" "
        "role=\"img\" aria-label=\"win rate and balls left by level\">\n",
        width, height);
    // SVG counts y downwards, so a share of 1 is at 40, 0.5 at 140 and 0 at 240.
    auto y = [](double share) { return kMargin + kChartHeight * (1.0 - share); };
    for (int pct : {0, 50, 100})
        svg += fmt::format(
            "<line x1=\"{0}\" x2=\"{1}\" y1=\"{2}\" y2=\"{2}\" stroke=\"#ccc\"/>"
            "<text x=\"2\" y=\"{3}\">{4}%</text>\n",
            kMargin, width - kMargin, y(pct / 100.0), y(pct / 100.0) + 4, pct);
    std::string points;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelFigures& f = levels[i];
        // Placed by position in the list and not by level number, so levels without runs leave no
        // hole.
        int x = kMargin + kBarWidth * static_cast<int>(i);
        // The leading space separates this from "bar" in the class attribute.
        const char* band = f.tooHard ? " hard" : f.tooEasy ? " easy" : "";
        // Top and height add up to the base line: a rate of 0.9 starts at 60 and is 180 high,
        // ending at 240.
        svg += fmt::format(
            "<rect class=\"bar{}\" x=\"{}\" y=\"{:.1f}\" width=\"{}\" height=\"{:.1f}\">"
            "<title>level {}: won {:.0f}%</title></rect>\n",
            band, x + 1, y(f.winRate), kBarWidth - 2, kChartHeight * f.winRate, f.level,
            f.winRate * 100);
        svg += fmt::format("<text x=\"{}\" y=\"{}\">{}</text>\n", x + 1,
                           kMargin + kChartHeight + 14, f.level);
        // A level with no balls counts as 0 instead of dividing by zero, and the cap keeps the
        // line from rising above the 100% mark.
        double share = f.balls > 0 ? std::min(1.0, f.medianBallsLeft / f.balls) : 0.0;
        // Half a slot to the right is the middle of the bar, which starts at x + 1 and is 14 wide.
        points += fmt::format("{},{:.1f} ", x + kBarWidth / 2, y(share));
    }
    // Added after the bars so that the line is drawn over them.
    svg += "<polyline class=\"left\" points=\"" + points + "\"/>\n";
    svg += fmt::format(
        "<text x=\"{}\" y=\"{}\">bars: win rate; line: median balls left, share of the "
        "level's balls</text>\n</svg>\n",
        kMargin, kMargin - 12);
    return svg;
}

// Only numbers and fixed words go into the markup, so nothing is escaped; a column of free text
// would need it.
std::string Table(const std::vector<LevelFigures>& levels) {
    std::string html =
        "<table>\n<tr><th>level</th><th>runs</th><th>win rate</th><th>median shots</th>"
        "<th>median balls left</th><th>balls</th><th>band</th></tr>\n";
    for (const LevelFigures& f : levels) {
        const char* band = f.tooHard ? "hard" : f.tooEasy ? "easy" : "";
        html += fmt::format(
            "<tr class=\"{}\"><td>{}</td><td>{}</td><td>{:.0f}%</td><td>{:g}</td><td>{:g}</td>"
            "<td>{}</td><td>{}</td></tr>\n",
            band, f.level, f.runs, f.winRate * 100, f.medianShots, f.medianBallsLeft, f.balls,
            f.tooHard   ? "too hard"
            : f.tooEasy ? "too easy"
                        : "");
    }
    return html + "</table>\n";
}

}  // namespace

std::string ReportHtml(const std::vector<LevelFigures>& levels) {
    // Starting with a std::string makes each + a string join; two bare character pointers cannot
    // be added. With no levels the page still has its grid, caption and table header.
    return std::string(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\">"
               "<title>Critter Tower level report</title><style>") +
           kStyle +
           "</style></head>\n<body>\n<h1>Level report</h1>\n"
           "<p>Marked: won under half the time (too hard), or every time with over half the "
           "balls left (too easy).</p>\n" +
           Chart(levels) + Table(levels) + "</body>\n</html>\n";
}

}  // namespace autoplay
