// A scripted player: taps, drags and the Back key at given times or frames, written as text (the
// format is docs/input-script.md) and played through a ScriptedInput. Tests, replays and the
// autoplayer act through it as a player would.
#pragma once

#include "platform/Result.h"
#include "platform/run/Input.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct InputScript {
    // Events per frame from the first frame the script plays; quiet frames are empty.
    std::vector<std::vector<InputEvent>> frames;
};

// The furthest frame a script may name; later ones are refused rather than queued.
constexpr int kInputScriptMaxFrame = 1'000'000;
// The most events a script may queue: a drag is an event a frame, so a few short lines could
// otherwise ask for gigabytes.
constexpr std::size_t kInputScriptMaxEvents = 1'000'000;
// The largest script file read.
constexpr std::uintmax_t kInputScriptMaxBytes = 16 << 20;

// Reads a script. Canvas positions map to pixels of a screen of screenSize as a 720 x 1280 canvas
// matched by width does; a time of t seconds is frame round(t / dt). Bad text fails naming the
// line and what is wrong.
Result<InputScript> ParseInputScript(std::string_view text, float dt, glm::vec2 screenSize);

// Reads the script in file: a regular file (never a pipe or a device) of at most
// kInputScriptMaxBytes. Errors start with the file's name.
Result<InputScript> ReadInputScriptFile(const std::filesystem::path& file, float dt,
                                        glm::vec2 screenSize);

// Queues the script's frames after whatever the input holds already.
void QueueScript(const InputScript& script, ScriptedInput& input);

}  // namespace platform
