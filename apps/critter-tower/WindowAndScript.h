// The input of a windowed run: the window's events, then the script's of the same frame.
#pragma once

#include "platform/run/Input.h"
#include "platform/run/InputScript.h"
#include "platform/window/Window.h"

#include <vector>

class WindowAndScript : public platform::InputSource {
public:
    explicit WindowAndScript(platform::Window& window) : m_window(window) {}
    void Poll(std::vector<platform::InputEvent>& events) override {
        m_window.Poll(events);
        script.Poll(events);
    }
    platform::ScriptedInput script;

private:
    platform::Window& m_window;
};
