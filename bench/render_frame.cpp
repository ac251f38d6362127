// One drawn frame of level 1 in play (the "MainGame" scene started at level 1: tower, critters,
// balls, HUD) beside an empty frame, at the canvas's 720 x 1280, offscreen. Needs a display
// (xvfb-run -a) or SDL_VIDEODRIVER=offscreen; skipped without one. CPU time is the whole process's:
// a software GL shades on threads of its own. "allocations" counts operator new per frame once
// the first frames have made the buffers and text pictures: a steady frame should make none.
// The played frame adds a game tick (critters moving, physics, tweens) to the drawing.
#include "AllocationCount.h"

#include "critter-tower/QuickStart.h"

#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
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
        platform::Result<std::unique_ptr<platform::Window>> opened =
            platform::Window::Open({.vsync = false, .hidden = true});
        if (!opened.Ok()) {
            state.SkipWithError(("no window: " + opened.Error()).c_str());
            return;
        }
        window = std::move(opened).Value();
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
    void Tick() { m_loop.Tick(platform::Time::kFixedDeltaTime); }

private:
    testing_support::FreshGame m_runtime;  // first: the rest starts in it and goes before it
    platform::FrameLoop m_loop;
};

// Level 1's frames, `frame` run for each: the first ones make the buffers and text pictures
// (and the GL compiles its shaders) before the counting starts.
template <class Frame>
void MeasureLevelOne(benchmark::State& state, Frame frame) {
    Offscreen offscreen(state);
    if (!offscreen.window) return;
    LevelOne level;
    for (int i = 0; i < 2; ++i)
        frame(level, *offscreen.renderer);
    std::uint64_t before = AllocationCount();
    for (auto _ : state)
        frame(level, *offscreen.renderer);
    state.counters["allocations"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void Draw(LevelOne& level, platform::Renderer& renderer) {
    renderer.Render(level.Scene(), {0, 0}, kCanvas);
    renderer.Finish();
}

void BM_RenderLevelOneFrame(benchmark::State& state) {
    MeasureLevelOne(state, Draw);
}
BENCHMARK(BM_RenderLevelOneFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PlayLevelOneFrame(benchmark::State& state) {
    MeasureLevelOne(state, [](LevelOne& level, platform::Renderer& renderer) {
        level.Tick();
        Draw(level, renderer);
    });
}
BENCHMARK(BM_PlayLevelOneFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RenderEmptyFrame(benchmark::State& state) {
    Offscreen offscreen(state);
    if (!offscreen.window) return;
    for (auto _ : state) {
        offscreen.renderer->RenderEmpty({0, 0}, kCanvas);
        offscreen.renderer->Finish();
    }
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
