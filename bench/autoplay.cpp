// The autoplayer's cost: its glance of a waiting frame beside the whole look it takes before a
// move, with their allocations, and a whole autoplayed level against real time.
#include "AllocationCount.h"

#include "autoplay/Autoplayer.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Sight.h"
#include "critter-tower/QuickStart.h"
#include "gamescreen/MainGameView.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/scene/SceneLoading.h"
#include "screens/GameScreen.h"
#include "support/FreshGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A level of the shipped game from a fresh record with a seed, as --autoplay starts it.
struct Level {
    Level(int level, unsigned long long seed) {
        platform::InstallFrameHooks(loop);
        platform::Random::Seed(seed);
        if (!platform::SceneLoading::Load("MainGame")) std::abort();
        loop.Tick(kDt);
        if (!StartLevelNow(level)) std::abort();
    }
    const MainGameView& Screen() const {
        const MainGameView* screen = GameScreen();
        if (!screen) std::abort();
        return *screen;
    }

    testing_support::FreshGame runtime;  // first: the rest starts in it and goes before it
    platform::ScriptedInput input;
    platform::FrameLoop loop{&input};
};

// Level 1's tower at rest, looked at as a waiting frame does (Glance) or as a move does (Look).
template <bool kWhole>
void BM_AutoplayerLookAtLevelOne(benchmark::State& state) {
    Level level(1, 1001);
    for (int i = 0; i < 120; ++i)
        level.loop.Tick(kDt);
    autoplay::Glance before, now;
    autoplay::Sight sight;
    autoplay::GlanceAt(level.Screen(), before);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        std::uint64_t start = AllocationCount();
        autoplay::GlanceAt(level.Screen(), now);
        benchmark::DoNotOptimize(autoplay::SameField(before, now));
        if (kWhole) autoplay::Look(level.Screen(), now, sight);
        allocations += AllocationCount() - start;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["cells"] = static_cast<double>(now.cells.size());
}
BENCHMARK(BM_AutoplayerLookAtLevelOne<false>)
    ->Name("BM_AutoplayerGlanceAtLevelOne")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoplayerLookAtLevelOne<true>)
    ->Name("BM_AutoplayerWholeLookAtLevelOne")
    ->Unit(benchmark::kMicrosecond);

// Level 2 seed 2001 autoplayed to its end, as a run of the report plays it.
void BM_AutoplayedLevelAgainstRealTime(benchmark::State& state) {
    double simulated = 0, wall = 0;
    std::uint64_t allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>(2, 2001);
        autoplay::Autoplayer player(false);
        autoplay::LevelWatch watch;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        std::uint64_t before = AllocationCount();
        int played = autoplay::PlayToEnd(level->loop, level->input, player, watch, kDt, false,
                                         static_cast<int>(900 / kDt));
        allocations += AllocationCount() - before;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += played * kDt;
        frames += played;
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["times_real_time"] = simulated / wall;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_AutoplayedLevelAgainstRealTime)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
