// The runs of the game: the set-up both share, the headless run and the windowed one.
#pragma once

#include "CommandLine.h"

#include <chrono>

namespace platform {
class FrameLoop;
class Window;
}  // namespace platform

// Physics and tweens in the loop, and the "Start" scene running (an empty one while no scene
// loader is registered).
void StartGame(platform::FrameLoop& loop);
void StopGame();

// Runs the requested number of frames with a fixed delta. Same seed, same run.
int RunHeadless(const CommandLine& line);

// Plays in the window until it is closed, or, with --screenshot, saves the frame after
// --frames frames. `started`: when the process began, for the start-up times in the log.
int RunWindowed(const CommandLine& line, platform::Window& window,
                std::chrono::steady_clock::time_point started);
