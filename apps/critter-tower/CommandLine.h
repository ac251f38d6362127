// The game's command line.
#pragma once

#include "cli/ProgramLine.h"
#include "critter-tower/AutoplayOptions.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

// The shared options (help, version, log level) come first.
struct CommandLine : cli::SharedOptions {
    // The range of --dt: a shorter frame rounds towards nothing, a longer one the clock cuts.
    static constexpr double kMinDt = 0.0001;
    static constexpr double kMaxDt = 1.0 / 3.0;

    bool headless = false;
    int frames = 0;          // frames to run (headless, or before a screenshot)
    double dt = 1.0 / 60.0;  // seconds per frame when the frames are counted
    std::optional<unsigned long long> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> resources;
    std::optional<std::string> screenshot;  // PNG of the frame after `frames` frames
    bool vsync = true;
    glm::ivec2 windowSize{450, 800};
    std::optional<int> startLevel;  // build this level and play it at once, skipping the menu
    std::optional<std::string> inputFile;  // a scripted player (docs/input-script.md)
    bool showFps = false;                  // the frame rate in the top-left corner
    AutoplayLine autoplay;
};

// The help: every option, one a line, with its range and default, and the exit codes.
std::string Usage();

// Parses argv; bad input fails with a message naming the argument.
platform::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);
