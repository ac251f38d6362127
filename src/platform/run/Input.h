// Pointer, touches, the Back key and screen size for the current frame, fed by an InputSource.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <vector>

namespace platform {

// One thing that happened since the last frame. Positions in screen pixels, origin bottom-left.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, Resize };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};  // pointer events; Resize: width and height
    int finger = 0;            // 0 is the mouse / first finger, which drives the pointer
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Where events come from: the window, or a script. Poll appends what happened since last call.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

// Events queued per frame, for tests and the autoplayer. Frames with nothing queued are quiet.
class ScriptedInput : public InputSource {
public:
    // Events for the next frame that has none yet queued after the ones already queued.
    void PushFrame(std::vector<InputEvent> events) { m_frames.push_back(std::move(events)); }
    // A frame with nothing happening, to space out the script.
    void PushIdleFrames(int count);
    // Down and up on one spot in two consecutive frames.
    void PushTap(glm::vec2 position);
    bool Empty() const { return m_frames.empty(); }
    void Poll(std::vector<InputEvent>& events) override;

private:
    std::deque<std::vector<InputEvent>> m_frames;
};

class Input {
public:
    static glm::vec2 PointerPosition();
    // Held down now; went down this frame; went up this frame.
    static bool PointerPressed();
    static bool PointerDown();
    static bool PointerUp();
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static bool BackDown();
    static glm::ivec2 ScreenSize();

    static void Reset(glm::ivec2 screenSize = {720, 1280});

private:
    friend class FrameLoop;
    // Applies one frame's events, which the frame loop polled from its source.
    static void BeginFrame(const std::vector<InputEvent>& events);
};

}  // namespace platform
