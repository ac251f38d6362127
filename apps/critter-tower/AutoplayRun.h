// The autoplayer's runs of the game: one level autoplayed (and maybe recorded), a replay played
// back, and the level report over many runs, one process each.
#pragma once

#include "critter-tower/CommandLine.h"

#include "autoplay/Replay.h"

#include <chrono>

namespace platform {
class Window;
}

// One level autoplayed headless to its end: prints what it came to, writes --result and --record.
int RunAutoplayed(const CommandLine& line);

// Plays the replay for as many frames as it was recorded and prints what it came to: headless,
// or in the window (where it ends early when the window is closed).
int RunReplayed(const CommandLine& line, const autoplay::Replay& replay);
int RunReplayedWindowed(const CommandLine& line, const autoplay::Replay& replay,
                        platform::Window& window, std::chrono::steady_clock::time_point started);

// Plays every run of --levels and --seeds, --jobs processes at once, and writes the report.
int RunReport(const CommandLine& line);
