// The sandbox's command line: which sample, headless or in a window, how many frames, a picture.
#pragma once

#include "cli/ProgramLine.h"

#include <memory>
#include <optional>
#include <string>

struct SandboxLine : cli::SharedOptions {
    bool list = false;
    std::string sample;  // empty with --list
    bool headless = false;
    int frames = 0;                         // 0: until the window is closed (headless: none)
    std::optional<std::string> screenshot;  // PNG of the frame after `frames` frames
    std::optional<std::string> resources;   // the game's resource folder, else the default
    std::optional<std::string> inputFile;   // a scripted player (docs/input-script.md)
};

std::unique_ptr<CLI::App> MakeSandboxApp(SandboxLine& line);

// What the options cannot check one by one: a known sample (or --list), a screenshot in a
// window after at least one frame. Fails with the reason otherwise.
platform::Result<void> CheckSandboxLine(const SandboxLine& line);
