// One drawn frame of level 1 in play (the "MainGame" scene started at level 1: tower, critters,
// balls, HUD) beside an empty frame, at the canvas's 720 x 1280, offscreen. Needs a display
// (xvfb-run -a) or SDL_VIDEODRIVER=offscreen; skipped without one.
#include "critter-tower/QuickStart.h"

#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "support/FreshGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr glm::ivec2 kCanvas{720, 1280};

// A hidden window with a renderer drawing into a canvas-sized offscreen target.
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

// The game's "MainGame" scene with level 1 started and settled, in a fresh game runtime.
class LevelOne {
public:
    LevelOne() {
        platform::Random::Seed(1);
        platform::InstallFrameHooks(m_loop);
        if (!platform::SceneLoading::Load("MainGame")) std::abort();
        m_loop.Tick(platform::Time::kFixedDeltaTime);
        if (!StartLevelNow(1)) std::abort();
        for (int i = 0; i < 120; ++i)
            m_loop.Tick(platform::Time::kFixedDeltaTime);
    }
    const platform::Scene& Scene() const { return *platform::SceneLoading::Active(); }

private:
    testing_support::FreshGame m_runtime;  // first: the rest starts in it and goes before it
    platform::FrameLoop m_loop;
};

void BM_RenderLevelOneFrame(benchmark::State& state) {
    Offscreen offscreen(state);
    if (!offscreen.window) return;
    LevelOne level;
    for (auto _ : state) {
        offscreen.renderer->Render(level.Scene(), {0, 0}, kCanvas);
        offscreen.renderer->Finish();
    }
}
BENCHMARK(BM_RenderLevelOneFrame)->Unit(benchmark::kMillisecond);

void BM_RenderEmptyFrame(benchmark::State& state) {
    Offscreen offscreen(state);
    if (!offscreen.window) return;
    for (auto _ : state) {
        offscreen.renderer->RenderEmpty({0, 0}, kCanvas);
        offscreen.renderer->Finish();
    }
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
