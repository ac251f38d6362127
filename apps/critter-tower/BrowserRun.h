// The game in a web page: the browser calls every frame, so the run cannot loop and wait.
#pragma once

#include "CommandLine.h"

#include "platform/run/InputScript.h"

#include <chrono>
#include <memory>
#include <optional>

namespace platform {
class Window;
}  // namespace platform

// Starts the game in the page's canvas and hands the frames to the browser; returns at once,
// the run going on after main has returned. Nonzero when the first scene cannot start.
int RunInBrowser(const CommandLine& line, const std::optional<platform::InputScript>& script,
                 std::unique_ptr<platform::Window> window,
                 std::chrono::steady_clock::time_point started);
