#include "critter-tower/AutoplayOptions.h"

#include "rules/AppConst.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace {

bool ParseInt(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsLevel(int level) {
    return level >= 1 && level <= AppConst::kLastLevelRow;
}

// "A-B" or "A", levels of the table with A <= B.
bool ParseLevels(const std::string& text, AutoplayLine& line) {
    std::size_t dash = text.find('-');
    int first = 0, last = 0;
    if (dash == std::string::npos) {
        if (!ParseInt(text, first)) return false;
        last = first;
    } else if (!ParseInt(std::string_view(text).substr(0, dash), first) ||
               !ParseInt(std::string_view(text).substr(dash + 1), last)) {
        return false;
    }
    if (!IsLevel(first) || !IsLevel(last) || first > last) return false;
    line.firstLevel = first;
    line.lastLevel = last;
    return true;
}

}  // namespace

bool TakeAutoplayOption(const std::vector<std::string>& args, std::size_t& i, AutoplayLine& line,
                        std::string& error) {
    const std::string& arg = args[i];
    if (arg == "--autoplay" || arg == "--revive") {
        (arg == "--autoplay" ? line.autoplay : line.revive) = true;
        return true;
    }
    bool number = arg == "--levels" || arg == "--seeds" || arg == "--jobs";
    bool path = arg == "--report" || arg == "--record" || arg == "--replay" || arg == "--result";
    if (!number && !path) return false;
    if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return true;
    }
    const std::string& text = args[++i];
    if (path) {
        // An empty path would mean the current folder, never what was meant.
        if (text.empty()) {
            error = arg + " needs a path, got an empty one";
            return true;
        }
        (arg == "--report"   ? line.report
         : arg == "--record" ? line.record
         : arg == "--replay" ? line.replay
                             : line.result) = text;
        return true;
    }
    bool ok = arg == "--levels"  ? ParseLevels(text, line)
              : arg == "--seeds" ? ParseInt(text, line.seeds) && line.seeds >= 1 &&
                                       line.seeds < AutoplayLine::kSeedsPerLevel
                                 : ParseInt(text, line.jobs) && line.jobs >= 1 &&
                                       line.jobs <= AutoplayLine::kMaxJobs;
    if (!ok) error = "bad value for " + arg + ": " + text;
    return true;
}

bool CheckAutoplayLine(const AutoplayLine& line, bool headless, bool startLevel, bool seed,
                       bool input, std::string& error) {
    auto refuse = [&](const char* why) {
        error = why;
        return false;
    };
    bool levels = line.firstLevel.has_value();
    if (line.autoplay && !headless) return refuse("--autoplay plays headless; add --headless");
    if (line.replay && (line.autoplay || startLevel || seed || input || line.record))
        return refuse("--replay takes its level, seed and input from the file alone");
    if ((line.revive || levels || line.result || line.record) && !line.autoplay)
        return refuse("--revive, --levels, --result and --record go with --autoplay");
    if (levels != line.report.has_value()) return refuse("--levels and --report go together");
    if (levels && (startLevel || seed || line.record || line.result))
        return refuse(
            "--levels plays its own levels and seeds; leave out --start-level, --seed, "
            "--record and --result");
    if (line.autoplay && !levels && !startLevel)
        return refuse("--autoplay needs --start-level N or --levels A-B with --report DIR");
    if (line.autoplay && input) return refuse("--autoplay is the player; leave out --input");
    return true;
}

int ReportJobs(const AutoplayLine& line) {
    if (line.jobs > 0) return line.jobs;
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, AutoplayLine::kMaxJobs);
}

unsigned long long RunSeed(int level, int s) {
    return static_cast<unsigned long long>(level) * AutoplayLine::kSeedsPerLevel +
           static_cast<unsigned long long>(s);
}
