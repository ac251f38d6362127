// The command line of the autoplayer, the level report and replays (docs/autoplay.md).
#pragma once

#include "platform/Result.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

struct AutoplayLine {
    static constexpr int kMaxJobs = 64;
    // Seeds per level; the seed of run s of level n is n * kSeedsPerLevel + s.
    static constexpr int kSeedsPerLevel = 1000;

    bool autoplay = false;
    bool revive = false;
    std::optional<int> firstLevel, lastLevel;  // --levels A-B
    int seeds = 1;
    std::optional<std::string> report;  // the report's folder
    std::optional<std::string> record;  // the replay file a run writes
    std::optional<std::string> replay;  // the replay file a run plays
    std::optional<std::string> result;  // where a single autoplayed run writes its report row
    int jobs = 0;                       // runs at once for --report; 0 for one per core
};

// The autoplayer's options on the game's command line, read into line.
void AddAutoplayOptions(CLI::App& app, AutoplayLine& line);

// The options that only go together: fails when they do not.
platform::Result<void> CheckAutoplayLine(const AutoplayLine& line, bool headless, bool startLevel,
                                         bool seed, bool input);

// The runs the report plays at once, one process each: --jobs, or one per core of the machine.
int ReportJobs(const AutoplayLine& line);

// The random seed of run `s` (1 ...) of level `level`.
unsigned long long RunSeed(int level, int s);
