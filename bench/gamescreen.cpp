// A level of the whole game headless, as the player's device runs it: one frame of level 1 in
// play, at rest and with balls and falling cells in flight, and a whole scripted level against
// real time.
#include "screens/GameScreen.h"
#include "AllocationCount.h"
#include "CallCount.h"
#include "critter-tower/QuickStart.h"
#include "gamescreen/MainGameView.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/run/InputScript.h"
#include "platform/scene/SceneLoading.h"
#include "platform/storage/Preferences.h"
#include "rules/GameManager.h"
#include "rules/SaveDataManager.h"
#include "support/FreshGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The "MainGame" scene of the shipped resources with a level started at once and a scripted
// player, in a fresh game runtime, for as long as it lives.
class GameBench {
public:
    GameBench() { platform::InstallFrameHooks(loop); }

    // Level 1 from a fresh record, the same tower every time, in play after its first ball.
    void StartLevelOne() {
        GameManager::Depose();
        SaveDataManager::Depose();
        platform::Preferences::Current().DeleteKey("SaveData");
        platform::Random::Seed(1);
        if (!platform::SceneLoading::Load("MainGame")) std::abort();
        Frame();
        if (!StartLevelNow(1)) std::abort();
        Frames(60);
    }
    void Script(const std::string& text) {
        auto script = platform::ParseInputScript(text, kDt, platform::Input::ScreenSize());
        if (!script.Ok()) std::abort();
        platform::QueueScript(script.Value(), input);
    }
    void Frame() { loop.Tick(kDt); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    testing_support::FreshGame runtime;  // first: the rest starts in it and goes before it
    platform::ScriptedInput input;
    platform::FrameLoop loop{&input};
};

void BM_GameFrameLevelOneAtRest(benchmark::State& state) {
    GameBench game;
    game.StartLevelOne();
    game.Frames(300);  // the tower asleep
    for (auto _ : state)
        game.Frame();
}
BENCHMARK(BM_GameFrameLevelOneAtRest)->Unit(benchmark::kMicrosecond);

// A shot every 0.6 s at the tower's middle: a ball in flight, groups breaking, the cells above
// falling a floor, floors clearing. The level restarts (untimed) when it ends or its balls are
// spent.
void BM_GameFrameLevelOneWithShotsInFlight(benchmark::State& state) {
    GameBench game;
    game.StartLevelOne();
    int frame = 0;
    for (auto _ : state) {
        if (frame % 36 == 0) {
            state.PauseTiming();
            if (GameManager::Instance().m_ballNum <= 0 || GameScreen()->m_isEnd)
                game.StartLevelOne();
            game.Script("frame 0 tap 0 0");
            state.ResumeTiming();
        }
        game.Frame();
        ++frame;
    }
}
BENCHMARK(BM_GameFrameLevelOneWithShotsInFlight)->Unit(benchmark::kMicrosecond);

constexpr int kLevelFrames = 16 * 36 + 4 * 60;

// Level 1 to its end at 1/60 s a frame: sixteen taps at the middle, 0.6 s apart, then the
// countdown and the fail screen.
void PlayLevelOne(GameBench& game) {
    game.StartLevelOne();
    std::string script;
    for (int shot = 0; shot < 16; ++shot)
        script += "frame " + std::to_string(shot * 36) + " tap 0 0\n";
    game.Script(script);
}

// What one frame asks of the heap and of the type system: allocations, dynamic casts and C
// string compares (type names compared when two type records differ), per frame of the whole
// played level and per frame of steady play (a resting tower, the player not touching).
void BM_GameLevelOneCallsPerFrame(benchmark::State& state) {
    GameBench game;
    struct Counts {
        std::uint64_t allocations = 0, casts = 0, compares = 0;
        static Counts Now() {
            return {HeapAllocationCount(), DynamicCastCount(), StringCompareCount()};
        }
    };
    Counts played, steady;
    auto add = [](Counts& into, const Counts& before) {
        const Counts after = Counts::Now();
        into.allocations += after.allocations - before.allocations;
        into.casts += after.casts - before.casts;
        into.compares += after.compares - before.compares;
    };
    constexpr int kSteadyFrames = 120;
    for (auto _ : state) {
        PlayLevelOne(game);
        Counts before = Counts::Now();
        game.Frames(kLevelFrames);
        add(played, before);
        game.StartLevelOne();
        game.Frames(300);
        before = Counts::Now();
        game.Frames(kSteadyFrames);
        add(steady, before);
    }
    const double levels = double(state.iterations());
    auto perFrame = [&](std::uint64_t count, int frames) { return count / (levels * frames); };
    state.counters["played_allocs"] = perFrame(played.allocations, kLevelFrames);
    state.counters["played_casts"] = perFrame(played.casts, kLevelFrames);
    state.counters["played_strcmps"] = perFrame(played.compares, kLevelFrames);
    state.counters["steady_allocs"] = perFrame(steady.allocations, kSteadyFrames);
    state.counters["steady_casts"] = perFrame(steady.casts, kSteadyFrames);
    state.counters["steady_strcmps"] = perFrame(steady.compares, kSteadyFrames);
}
BENCHMARK(BM_GameLevelOneCallsPerFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

// Level 1 played to its end at 1/60 s a frame against real time.
void BM_GameLevelOneAgainstRealTime(benchmark::State& state) {
    GameBench game;
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayLevelOne(game);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        game.Frames(kLevelFrames);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += kLevelFrames * kDt;
    }
    state.counters["times_real_time"] = simulated / wall;
}
BENCHMARK(BM_GameLevelOneAgainstRealTime)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
