// One drawn frame of level 1 (the started tower of the first level, its critters, the ball,
// with the game's camera and light) beside an empty frame, at the canvas's 720 x 1280, offscreen.
// Needs a display (run under xvfb-run -a) or SDL_VIDEODRIVER=offscreen.
#include "BenchField.h"

#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

namespace {

constexpr glm::ivec2 kCanvas{720, 1280};

struct Offscreen {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<platform::OffscreenTarget> target;

    explicit Offscreen(benchmark::State& state) {
        std::string error;
        window = platform::Window::Open({.vsync = false, .hidden = true}, error);
        if (!window) {
            state.SkipWithError(("no window: " + error).c_str());
            return;
        }
        renderer = std::make_unique<platform::Renderer>(window->IsEs());
        target = std::make_unique<platform::OffscreenTarget>(kCanvas);
        target->Bind();
    }
    ~Offscreen() {
        if (target) platform::OffscreenTarget::Unbind();
    }
};

void BM_RenderLevelOneFrame(benchmark::State& state) {
    BenchField field;
    Offscreen offscreen(state);
    if (!offscreen.window) return;
    field.StageLevelOne();
    const platform::Scene& scene = *platform::SceneLoading::Active();
    for (auto _ : state) {
        offscreen.renderer->Render(scene, {0, 0}, kCanvas);
        glFinish();
    }
}
BENCHMARK(BM_RenderLevelOneFrame)->Unit(benchmark::kMillisecond);

void BM_RenderEmptyFrame(benchmark::State& state) {
    Offscreen offscreen(state);
    if (!offscreen.window) return;
    for (auto _ : state) {
        offscreen.renderer->RenderEmpty({0, 0}, kCanvas);
        glFinish();
    }
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
