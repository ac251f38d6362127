// The runs of the game: the set-up both share, the headless run and the windowed one.
#pragma once

#include "CommandLine.h"

#include "platform/run/InputScript.h"

#include <chrono>
#include <functional>
#include <optional>

namespace platform {
class FrameLoop;
class Window;
}  // namespace platform

// The game's frame hooks in the loop and the first scene running: "Start", or with --start-level
// "MainGame" with the level in play after its first frame, which is run here with `delta`. The
// frames run, or nothing (the error logged) when the scene or the level cannot start.
std::optional<int> StartGame(platform::FrameLoop& loop, const CommandLine& line, float delta);
void StopGame();

// Runs the requested number of frames with a fixed delta; the script starts with play. Same
// seed, same run.
int RunHeadless(const CommandLine& line, const std::optional<platform::InputScript>& script);

// Who watches a windowed run: told after every frame, and once when play ends, before the game
// stops.
struct RunWatch {
    std::function<void()> afterFrame;
    std::function<void()> atEnd;
};

// Plays in the window until it is closed or --frames frames have run, or, with --screenshot,
// saves the frame after --frames frames. The script plays beside the mouse. `started`: when the
// process began, for the start-up times in the log. Frames are of --dt each with --screenshot
// or --replay, else as long as they take.
int RunWindowed(const CommandLine& line, const std::optional<platform::InputScript>& script,
                platform::Window& window, std::chrono::steady_clock::time_point started,
                const RunWatch& watch = {});
