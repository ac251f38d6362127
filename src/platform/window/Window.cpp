/*
 * Opens an SDL window with a GL context, works out where the 720:1280 canvas sits in it and turns
 * SDL events into the game's input. Open brings up the video subsystem, the window and the context
 * in that order, and the destructor takes them down in reverse. CanvasViewport is computed afresh
 * from the drawable's size on each call; ToScreen and the resize check in Poll both build on it,
 * so pointer positions and the picture share one frame. Poll drains SDL's event queue, which is
 * also the browser Back's way in.
 */
#include "platform/window/Window.h"

#include "platform/Log.h"
#include "platform/resources/Texture.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page hands the browser's Back here: it reaches the game as the Back key does.
extern "C" EMSCRIPTEN_KEEPALIVE void ct_browser_back() {
    // Zeroing the event leaves key.repeat at 0, which Poll requires before it passes Escape on as
    // Back. No key-up follows, as Poll reads none.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
}
#endif

namespace platform {
namespace {

constexpr float kCanvasAspect = 720.0f / 1280.0f;

// A GL context of the flavour, or null.
SDL_GLContext TryContext(SDL_Window* window, bool es) {
    // SDL keeps these attributes between calls, so the second attempt must set the profile and
    // both version numbers again or it would inherit those of the first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    return SDL_GL_CreateContext(window);
}

}  // namespace

// Keeps the side that limits the picture and derives the other from it. With aspect 0.5625, a 1920
// x 1080 drawable is too wide: the width becomes 607.5, rounded to 608, and the origin (656, 0).
// An empty drawable or a non-positive aspect gives the zero viewport.
Viewport Letterbox(glm::ivec2 drawable, float aspect) {
    if (drawable.x <= 0 || drawable.y <= 0 || aspect <= 0.0f) return {};
    glm::ivec2 size = drawable;
    if (float(drawable.x) > float(drawable.y) * aspect)
        size.x = std::max(1, int(std::lround(float(drawable.y) * aspect)));
    else
        size.y = std::max(1, int(std::lround(float(drawable.x) / aspect)));
    return {(drawable - size) / 2, size};
}

// The tighter of the two ratios shrinks both sides. A wish of 450 x 800 on a 1280 x 600 desktop
// shrinks by 0.75 to 337 x 600; fractions are cut off so that rounding can't exceed the desktop. A
// wish that fits, or an unknown desktop, leaves the size alone.
glm::ivec2 FitWindow(glm::ivec2 wish, glm::ivec2 desktop) {
    if (desktop.x <= 0 || desktop.y <= 0 || (wish.x <= desktop.x && wish.y <= desktop.y))
        return wish;
    float shrink = std::min(float(desktop.x) / float(wish.x), float(desktop.y) / float(wish.y));
    return {std::max(1, int(float(wish.x) * shrink)), std::max(1, int(float(wish.y) * shrink))};
}

Result<std::unique_ptr<Window>> Window::Open(const WindowDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Fail(SDL_GetError());
    }
    // SDL falls back on drivers that show nothing; only someone who asks for one gets it.
    std::string driver = SDL_GetCurrentVideoDriver();
    // An SDL_VIDEODRIVER that is set but empty counts as not asking.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (!asked || !*asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail("no screen to show a window on");
    }
    glm::ivec2 size = def.size;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = FitWindow(size, {usable.w, usable.h});
    // The buffer attributes must stand before SDL_CreateWindow, because on some platforms the
    // window's pixel format is fixed there.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        // The message is taken before the clean-up, whose SDL calls may replace the error text.
        Failure failure = Fail(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure;
    }
    bool es = true;
    SDL_GLContext context = TryContext(window, true);
    if (!context) {
        es = false;
        context = TryContext(window, false);
    }
    if (!context) {
        Failure failure =
            Fail(std::string("no OpenGL ES 3.0 or OpenGL 3.3 context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure;
    }
    // The swap interval and glGetString need a current context; SDL_GL_CreateContext has just made
    // the new one current.
    SDL_GL_SetSwapInterval(def.vsync ? 1 : 0);
    Log::Info("window: {} x {} on {}, {}", size.x, size.y, driver,
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return std::unique_ptr<Window>(new Window(window, context, es));
}

Window::Window(SDL_Window* window, void* context, bool es)
    : m_window(window), m_context(context), m_es(es) {}

Window::~Window() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Texture& picture) {
    // SDL only reads the pixels while the call lasts.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.Pixels().data()), picture.Width(), picture.Height(), 32,
        picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("the window gets no icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

Viewport Window::CanvasViewport() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return Letterbox({w, h}, kCanvasAspect);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

// Mouse positions come in window units from the top left, the result in drawable pixels from the
// viewport's bottom left. On a 450 x 800 window with a 900 x 1600 drawable, (100, 200) becomes
// (200, 1200). Points on the letterbox bars fall outside the viewport's size or below zero; they
// are not clamped.
glm::vec2 Window::ToScreen(int x, int y) const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    SDL_GL_GetDrawableSize(m_window, &dw, &dh);
    glm::vec2 scale{w > 0 ? float(dw) / float(w) : 1.0f, h > 0 ? float(dh) / float(h) : 1.0f};
    Viewport viewport = CanvasViewport();
    return glm::vec2{float(x) * scale.x, float(dh) - float(y) * scale.y} -
           glm::vec2(viewport.origin);
}

void Window::Poll(std::vector<InputEvent>& events) {
    glm::ivec2 size = CanvasViewport().size;
    // m_reportedSize starts empty, so the first Poll reports a Resize even if the size never
    // changes. It goes ahead of the pointer events, which are measured against the same viewport.
    if (m_reportedSize != size) {
        m_reportedSize = size;
        events.push_back({InputEvent::Kind::Resize, glm::vec2(size)});
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                m_closeRequested = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // m_mouseDown keeps downs and ups paired: a second down, or an up whose press was
                // never seen, is dropped.
                if (event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
                    m_mouseDown = true;
                    events.push_back(
                        {InputEvent::Kind::PointerDown, ToScreen(event.button.x, event.button.y)});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                    m_mouseDown = false;
                    events.push_back(
                        {InputEvent::Kind::PointerUp, ToScreen(event.button.x, event.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                events.push_back(
                    {InputEvent::Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)});
                break;
            case SDL_KEYDOWN:
                // Holding the key makes SDL send repeats; only the first press counts as one Back.
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
                    events.push_back({InputEvent::Kind::Back});
                break;
            default:
                break;
        }
    }
}

}  // namespace platform
