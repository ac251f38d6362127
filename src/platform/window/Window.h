// The game's window: SDL2 with an OpenGL ES 3.0 context (desktop GL 3.3 core where ES is
// missing), showing the portrait canvas letterboxed inside whatever size the window has.
#pragma once

#include "platform/Result.h"
#include "platform/run/Input.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class Texture;

// Where a picture of `aspect` (width / height) sits, as large as fits and centred, in a drawable
// of `drawable` pixels. Bottom-left origin, as GL counts.
struct Viewport {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    bool operator==(const Viewport&) const = default;
};
Viewport Letterbox(glm::ivec2 drawable, float aspect);

// The window size for a wish, shrunk (keeping its shape) to fit the usable desktop.
glm::ivec2 FitWindow(glm::ivec2 wish, glm::ivec2 desktop);

struct WindowDef {
    std::string title = "Critter Tower";
    glm::ivec2 size{450, 800};
    bool vsync = true;
    bool hidden = false;  // for offscreen drawing (benchmarks)
};

class Window : public InputSource {
public:
    // Opens the window, or fails with the reason (no display, no GL context).
    static Result<std::unique_ptr<Window>> Open(const WindowDef& def);
    ~Window() override;

    // The picture the desktop shows for the window (task bar, title bar).
    void SetIcon(const Texture& picture);
    // The context speaks OpenGL ES (else desktop core).
    bool IsEs() const { return m_es; }
    // The canvas's place in the drawable now.
    Viewport CanvasViewport() const;
    void Present();
    // Set once the window was asked to close.
    bool CloseRequested() const { return m_closeRequested; }

    // Window events since the last call, in screen pixels of the canvas viewport: the mouse as
    // the first finger, Escape as the Back key, size changes as Resize.
    void Poll(std::vector<InputEvent>& events) override;

private:
    Window(SDL_Window* window, void* context, bool es);
    glm::vec2 ToScreen(int x, int y) const;

    SDL_Window* m_window;
    void* m_context;
    bool m_es;
    bool m_closeRequested = false;
    bool m_mouseDown = false;
    std::optional<glm::ivec2> m_reportedSize;
};

}  // namespace platform
