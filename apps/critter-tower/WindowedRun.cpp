/*
 * Plays the game in a window: each pass ticks the loop, which polls the input and draws through
 * the render hook, and then presents the frame. A pass is timed either by the clock or by a fixed
 * step. When play ends, the same window and renderer draw empty frames, so the log can set the
 * game's frame rate beside the window's own.
 */
#include "FrameReport.h"
#include "GameRun.h"
#include "WindowAndScript.h"
#include "critter-tower/CanvasShot.h"

#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/window/Window.h"

#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// Empty frames drawn at exit for the report.
constexpr int kEmptyFrames = 120;
constexpr int kWarmUpFrames = 30;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int RunWindowed(const CommandLine& line, const std::optional<platform::InputScript>& script,
                platform::Window& window, Clock::time_point started, const RunWatch& watch) {
    platform::Renderer renderer(window.IsEs());
    WindowAndScript input(window);
    platform::FrameLoop loop(&input);
    // Kept outside the hook because the empty frames at the end use the viewport of the last frame
    // drawn.
    platform::Viewport viewport = window.CanvasViewport();
    loop.Hooks().render = [&] {
        viewport = window.CanvasViewport();
        renderer.Render(*platform::SceneLoading::Active(), viewport.origin, viewport.size);
    };
    // The render hook is in place by now because, with --start-level, StartGame already ticks one
    // frame.
    std::optional<int> framesRun = StartGame(loop, line, float(line.dt));
    if (!framesRun) return 1;
    if (script) platform::QueueScript(*script, input.script);

    FrameReport report;
    bool presented = false, menuShown = false;
    int status = 0;
    // Taken after the start-up, so that the first delta does not include the loading time.
    Clock::time_point last = Clock::now();
    // Counted frames advance by the fixed delta, so a screenshot shows the same moment on every
    // machine and a replay plays as it was recorded.
    bool counted = line.screenshot || line.autoplay.replay;
    // Goes on from the frames StartGame ran: with --start-level the count begins at 2, so --frames
    // 10 leaves nine to play here.
    for (int frame = *framesRun + 1; !window.CloseRequested(); ++frame) {
        Clock::time_point begin = Clock::now();
        double delta = counted ? line.dt : Seconds(begin - last);
        last = begin;
        loop.Tick(float(delta));
        if (watch.afterFrame) watch.afterFrame();
        // Not `==`: with --start-level and --frames 1 the loop begins at frame 2 and would never
        // meet 1. The wanted frame is drawn again offscreen and not presented.
        if (line.screenshot && frame >= line.frames) {
            status = SaveCanvasShot(renderer, *platform::SceneLoading::Active(), *line.screenshot,
                                    "critter-tower")
                         ? 0
                         : 1;
            break;
        }
        window.Present();
        // The first frames load scenes and build shaders; the report is of steady play.
        if (frame > kWarmUpFrames) report.Frame(Clock::now() - begin);
        // With frames at 0 there is no limit, and play lasts until the window is closed.
        if (!line.screenshot && line.frames > 0 && frame >= line.frames) break;
        if (!presented) {
            presented = true;
            platform::Log::Info("first frame presented {:.3f} s after start",
                                Seconds(Clock::now() - started));
        }
        if (!menuShown && platform::SceneLoading::Active()->Name() == "MainGame") {
            menuShown = true;
            platform::Log::Info("first frame of MainGame {:.3f} s after start",
                                Seconds(Clock::now() - started));
        }
    }
    if (watch.atEnd) watch.atEnd();
    if (!line.screenshot) {
        for (int i = 0; i < kEmptyFrames; ++i) {
            Clock::time_point begin = Clock::now();
            renderer.RenderEmpty(viewport.origin, viewport.size);
            window.Present();
            report.EmptyFrame(Clock::now() - begin);
        }
        platform::Log::Info("frame report: {}", report.Summary());
    }
    StopGame();
    return status;
}
