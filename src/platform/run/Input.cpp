/*
 * Keeps one process-wide snapshot of the pointer, touches, Back key and screen size. The frame
 * loop rewrites it through Input::BeginFrame, and the getters read it until the next frame's
 * events are applied. ScriptedInput queues one event list per frame and gives up the front one at
 * each Poll, so a script reaches the snapshot by the same route as any other source.
 */
#include "platform/run/Input.h"

#include <algorithm>

namespace platform {
namespace {
struct State {
    glm::vec2 pointer{0.0f};
    bool pressed = false;
    bool down = false;
    bool up = false;
    bool back = false;
    glm::ivec2 screen{720, 1280};
    std::vector<Touch> touches;
};
State& TheState() {
    static State state;
    return state;
}

// The result points into the vector, so it is good only until a touch is added or erased.
Touch* FindTouch(std::vector<Touch>& touches, int finger) {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [finger](const Touch& t) { return t.fingerId == finger; });
    return it == touches.end() ? nullptr : &*it;
}
}  // namespace

glm::vec2 Input::PointerPosition() {
    return TheState().pointer;
}
bool Input::PointerPressed() {
    return TheState().pressed;
}
bool Input::PointerDown() {
    return TheState().down;
}
bool Input::PointerUp() {
    return TheState().up;
}
const std::vector<Touch>& Input::Touches() {
    return TheState().touches;
}
bool Input::BackDown() {
    return TheState().back;
}
glm::ivec2 Input::ScreenSize() {
    return TheState().screen;
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    State& state = TheState();
    // These three last a single frame; pressed carries over.
    state.down = state.up = state.back = false;
    // Touches that ended last frame are gone; the others stand still until an event moves them.
    std::erase_if(state.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    for (const InputEvent& event : events) {
        using Kind = InputEvent::Kind;
        if (event.kind == Kind::Back) {
            state.back = true;
            continue;
        }
        // Back and Resize skip the rest of the loop body: their finger defaults to 0, so a resize
        // would otherwise move the pointer.
        if (event.kind == Kind::Resize) {
            state.screen = glm::ivec2(event.position);
            continue;
        }
        Touch* touch = FindTouch(state.touches, event.finger);
        if (event.kind == Kind::PointerDown && !touch) {
            state.touches.push_back({event.finger, event.position, {}, TouchPhase::Began});
        } else if (touch) {
            // Several moves in one frame add up: x going 10, 14, 20 gives a delta of 4 + 6 = 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            if (event.kind == Kind::PointerUp) {
                touch->phase = TouchPhase::Ended;
            } else if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
        }
        if (event.finger != 0) continue;
        state.pointer = event.position;
        // Down and up within one frame set both flags and leave pressed false, so a quick tap is
        // still seen.
        if (event.kind == Kind::PointerDown && !state.pressed) {
            state.pressed = state.down = true;
        } else if (event.kind == Kind::PointerUp && state.pressed) {
            state.pressed = false;
            state.up = true;
        }
    }
}

void Input::Reset(glm::ivec2 screenSize) {
    TheState() = State{};
    TheState().screen = screenSize;
}

void ScriptedInput::PushIdleFrames(int count) {
    for (int i = 0; i < count; ++i)
        m_frames.emplace_back();
}

void ScriptedInput::PushTap(glm::vec2 position) {
    PushFrame({{InputEvent::Kind::PointerDown, position}});
    PushFrame({{InputEvent::Kind::PointerUp, position}});
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    // Out of frames, nothing is added; a queued idle frame adds nothing either, but is used up.
    if (m_frames.empty()) return;
    events.insert(events.end(), m_frames.front().begin(), m_frames.front().end());
    m_frames.pop_front();
}

}  // namespace platform
