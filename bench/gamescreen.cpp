// A level of the whole game headless, as the player's device runs it: one frame of level 1 in
// play, at rest and with balls and falling cells in flight, and a whole scripted level against
// real time.
#include "screens/GameScreen.h"
#include "critter-tower/QuickStart.h"
#include "gamescreen/MainGameView.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneLoading.h"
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
        std::string error;
        auto script = platform::ParseInputScript(text, kDt, platform::Input::ScreenSize(), error);
        if (!script) std::abort();
        platform::QueueScript(*script, input);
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

// Level 1 played to its end at 1/60 s a frame: fifteen shots, the countdown, the fail screen.
void BM_GameLevelOneAgainstRealTime(benchmark::State& state) {
    GameBench game;
    constexpr int kFrames = 16 * 36 + 4 * 60;
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.StartLevelOne();
        std::string script;
        for (int shot = 0; shot < 16; ++shot)
            script += "frame " + std::to_string(shot * 36) + " tap 0 0\n";
        game.Script(script);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        game.Frames(kFrames);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += kFrames * kDt;
    }
    state.counters["times_real_time"] = simulated / wall;
}
BENCHMARK(BM_GameLevelOneAgainstRealTime)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
