/*
 * Reads the autoplayer's options into an AutoplayLine, then checks that they fit together.
 * AddAutoplayOptions has values checked one by one while the line is parsed; CheckAutoplayLine
 * needs the finished line, since options may come in any order. ReportJobs and RunSeed turn the
 * accepted values into a process count and into seeds.
 */
#include "critter-tower/AutoplayOptions.h"

#include "cli/ProgramLine.h"
#include "platform/ParseNumber.h"
#include "rules/AppConst.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <thread>

namespace {

using cli::RangeAndDefault;

bool IsLevel(int level) {
    return level >= 1 && level <= AppConst::kLastLevelRow;
}

// "A-B" or "A", levels of the table with A <= B.
bool ReadLevels(const std::string& text, AutoplayLine& line) {
    // "3-7" splits at 1 into 3 and 7; "5" has no dash and means 5 to 5; "7-3" is refused below.
    std::size_t dash = text.find('-');
    int first = 0, last = 0;
    if (dash == std::string::npos) {
        if (!platform::ParseNumber(text, first)) return false;
        last = first;
    } else if (!platform::ParseNumber(text.substr(0, dash), first) ||
               !platform::ParseNumber(text.substr(dash + 1), last)) {
        return false;
    }
    if (!IsLevel(first) || !IsLevel(last) || first > last) return false;
    // Both ends are set together after the checks, so a refused text changes nothing and
    // firstLevel alone tells whether --levels was given.
    line.firstLevel = first;
    line.lastLevel = last;
    return true;
}

}  // namespace

// The callbacks keep a reference to line, which must live until the parsing is done.
void AddAutoplayOptions(CLI::App& app, AutoplayLine& line) {
    app.add_flag("--autoplay", line.autoplay,
                 "the autoplayer plays (with --headless; --start-level N or --levels)");
    cli::AddValue(
        app, "--levels", "A-B", [&](const std::string& text) { return ReadLevels(text, line); },
        "autoplay levels A to B, --seeds runs each, for --report " +
            RangeAndDefault("1 to " + std::to_string(AppConst::kLastLevelRow), "none"));
    cli::AddValue(
        app, "--seeds", "N",
        [&](const std::string& text) {
            // Below 1000, so that the seeds of neighbouring levels stay apart: level 1 ends at
            // 1999 and level 2 starts at 2001.
            return platform::ParseNumber(text, line.seeds) && line.seeds >= 1 &&
                   line.seeds < AutoplayLine::kSeedsPerLevel;
        },
        "runs per level " +
            RangeAndDefault("1 to " + std::to_string(AutoplayLine::kSeedsPerLevel - 1), "1"));
    cli::AddPath(app, "--report", "DIR", line.report,
                 "write DIR/report.csv and DIR/report.html of the autoplayed runs");
    cli::AddValue(
        app, "--jobs", "N",
        [&](const std::string& text) {
            return platform::ParseNumber(text, line.jobs) && line.jobs >= 1 &&
                   line.jobs <= AutoplayLine::kMaxJobs;
        },
        "runs played at once for --report " +
            RangeAndDefault("1 to " + std::to_string(AutoplayLine::kMaxJobs), "one per core"));
    app.add_flag("--revive", line.revive, "the autoplayer takes the fail screen's revive");
    cli::AddPath(app, "--record", "FILE", line.record, "write the run's input to a replay file");
    cli::AddPath(app, "--replay", "FILE", line.replay,
                 "play a replay file (level, seed and frames come from it)");
    cli::AddPath(app, "--result", "FILE", line.result,
                 "write an autoplayed run's report row to FILE");
}

platform::Result<void> CheckAutoplayLine(const AutoplayLine& line, bool headless, bool startLevel,
                                         bool seed, bool input) {
    auto refuse = [](const char* why) { return platform::Fail(why); };
    bool levels = line.firstLevel.has_value();
    if (line.autoplay && !headless) return refuse("--autoplay plays headless; add --headless");
    // Comes before the next test, so that --replay with --record is told about the replay and not
    // about a missing --autoplay.
    if (line.replay && (line.autoplay || startLevel || seed || input || line.record))
        return refuse("--replay takes its level, seed and input from the file alone");
    if ((line.revive || levels || line.result || line.record) && !line.autoplay)
        return refuse("--revive, --levels, --result and --record go with --autoplay");
    // Refused when just one of the two is there; both or neither pass.
    if (levels != line.report.has_value()) return refuse("--levels and --report go together");
    if (levels && (startLevel || seed || line.record || line.result))
        return refuse(
            "--levels plays its own levels and seeds; leave out --start-level, --seed, "
            "--record and --result");
    if (line.autoplay && !levels && !startLevel)
        return refuse("--autoplay needs --start-level N or --levels A-B with --report DIR");
    if (line.autoplay && input) return refuse("--autoplay is the player; leave out --input");
    return {};
}

int ReportJobs(const AutoplayLine& line) {
    if (line.jobs > 0) return line.jobs;
    // hardware_concurrency may answer 0 when it cannot tell; the clamp makes that 1, and 128 cores
    // become 64.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, AutoplayLine::kMaxJobs);
}

unsigned long long RunSeed(int level, int s) {
    // Level 12, run 3 gives 12003. The cast comes before the product, so the multiplication is
    // done in the wide type.
    return static_cast<unsigned long long>(level) * AutoplayLine::kSeedsPerLevel +
           static_cast<unsigned long long>(s);
}
