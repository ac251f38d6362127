// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    int frames = 0;          // headless: frames to run
    double dt = 1.0 / 60.0;  // headless: seconds per frame
    std::optional<unsigned long long> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> resources;
    std::optional<int> startLevel;  // build this level and play it at once, skipping the menu
    std::optional<std::string> inputFile;  // a scripted player (docs/input-script.md)
};

// Parses argv; on bad input returns nothing and sets error to a message naming the argument.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
