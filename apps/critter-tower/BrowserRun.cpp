#include "BrowserRun.h"

#include "GameRun.h"
#include "WindowAndScript.h"

#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/run/FrameLoop.h"
#include "platform/scene/SceneLoading.h"
#include "platform/window/Window.h"

#include <emscripten.h>

namespace {

using Clock = std::chrono::steady_clock;

// Lives as long as the page: the browser's frame callback is its only user.
struct BrowserRunState {
    BrowserRunState(std::unique_ptr<platform::Window> w, Clock::time_point begun)
        : window(std::move(w)),
          renderer(window->IsEs()),
          input(*window),
          loop(&input),
          started(begun) {}

    std::unique_ptr<platform::Window> window;
    platform::Renderer renderer;
    WindowAndScript input;
    platform::FrameLoop loop;
    Clock::time_point started;
    Clock::time_point last = Clock::now();
    // A scripted run counts its frames at the fixed delta: it then plays the same in every
    // browser, however fast that draws.
    std::optional<double> countedDelta;
    bool presented = false;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void Frame(void* state) {
    auto& run = *static_cast<BrowserRunState*>(state);
    Clock::time_point begin = Clock::now();
    run.loop.Tick(float(run.countedDelta.value_or(Seconds(begin - run.last))));
    run.last = begin;
    run.window->Present();
    double workMs = Seconds(Clock::now() - begin) * 1000.0;
    // The page counts the frames and their cost for whoever watches it.
    EM_ASM(Module.onFrame($0), workMs);
    if (!run.presented) {
        run.presented = true;
        platform::Log::Info("first frame presented {:.3f} s after start",
                            Seconds(Clock::now() - run.started));
    }
}

}  // namespace

int RunInBrowser(const CommandLine& line, const std::optional<platform::InputScript>& script,
                 std::unique_ptr<platform::Window> window, Clock::time_point started) {
    auto* run = new BrowserRunState(std::move(window), started);
    run->loop.Hooks().render = [run] {
        platform::Viewport viewport = run->window->CanvasViewport();
        run->renderer.Render(*platform::SceneLoading::Active(), viewport.origin, viewport.size);
    };
    if (!StartGame(run->loop, line, float(line.dt))) return 1;
    if (script) {
        platform::QueueScript(*script, run->input.script);
        run->countedDelta = line.dt;
    }
    emscripten_set_main_loop_arg(Frame, run, 0, false);
    return 0;
}
