// Replays: the seed, the level and every input event of a run with its frame number, as a small
// JSON file (docs/autoplay.md), and the input source that records them as they are polled.
#pragma once

#include "platform/run/Input.h"
#include "platform/run/InputScript.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

struct RecordedEvent {
    int frame = 0;  // from the first frame of play, 0
    platform::InputEvent event;
    bool operator==(const RecordedEvent& other) const;
};

struct Replay {
    static constexpr int kFormat = 1;
    int level = 1;
    unsigned long long seed = 0;
    double dt = 1.0 / 60.0;
    bool revive = false;
    int frames = 0;                     // frames of play the run lasted
    glm::vec2 screen{720.0f, 1280.0f};  // the screen the positions are pixels of
    std::vector<RecordedEvent> events;  // in the order they came
};

std::string WriteReplay(const Replay& replay);
// Reads a replay; bad text fails saying what is wrong where. Besides the text it takes about as
// much memory as the events it returns.
platform::Result<Replay> ReadReplay(std::string_view text);
// Reads the replay in file: a regular file (never a pipe or a device) of at most 64 MB. Errors
// start with the file's name.
platform::Result<Replay> ReadReplayFile(const std::filesystem::path& file);

// The replay's events, frame by frame, on a screen of `screen` pixels (matched by width).
platform::InputScript ScriptOf(const Replay& replay, glm::vec2 screen);

// Passes another source's events on and, once started, keeps each with its frame.
class RecordingInput : public platform::InputSource {
public:
    explicit RecordingInput(platform::InputSource& source) : m_source(source) {}
    // The next poll is frame 0 of the recording.
    void Start() { m_recording = true; }
    void Poll(std::vector<platform::InputEvent>& events) override;
    const std::vector<RecordedEvent>& Events() const { return m_events; }

private:
    platform::InputSource& m_source;  // not owned
    bool m_recording = false;
    int m_frame = 0;
    std::vector<RecordedEvent> m_events;
};

}  // namespace autoplay
