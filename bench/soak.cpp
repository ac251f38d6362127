// Long play: the headless game tapping level after level for 500,000 frames (2.3 hours of play at
// 60 frames a second). The cost of the last 50,000 frames against the first 50,000 (goal 1.1x at
// most) and the resident memory after the first and after the last (goal: within 5 MB) show
// whether anything grows with play.
#include "critter-tower/QuickStart.h"
#include "gamescreen/MainGameView.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/scene/SceneLoading.h"
#include "platform/tween/Tweens.h"
#include "screens/GameScreen.h"
#include "support/FreshGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrames = 500'000;
constexpr int kWindow = 50'000;
constexpr int kTapEvery = 45;    // frames between shots: about as fast as a ball reloads
constexpr int kEndScreen = 180;  // frames the win or fail screen shows before the next level
// A lost level waits on the fail screen for the player's choice: the next level starts anyway.
constexpr int kMostLevelFrames = 3600;

// A line of /proc/self/status in megabytes: VmRSS is all that is resident, RssAnon the heap and
// stacks alone (a loaded machine may page the program's code out and in meanwhile).
double StatusMegabytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kilobytes = 0;
    std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kilobytes = std::atof(line + length + 1);
    std::fclose(status);
    return kilobytes / 1024;
}

void BM_SoakTappingThroughLevels(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::FreshGame runtime;
        platform::ScriptedInput input;
        platform::FrameLoop loop(&input);
        platform::InstallFrameHooks(loop);
        platform::Random::Seed(1);
        if (!platform::SceneLoading::Load("MainGame")) std::abort();
        loop.Tick(kDt);
        int level = 1, levels = 1, ended = 0, played = 0;
        if (!StartLevelNow(level)) std::abort();
        const glm::vec2 centre = glm::vec2(platform::Input::ScreenSize()) * 0.5f;
        double first = 0, last = 0, residentStart = 0, anonymousStart = 0;
        auto windowStart = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= kFrames; ++frame) {
            const MainGameView* screen = GameScreen();
            if (!screen) std::abort();
            ++played;
            if ((screen->isEnd() && ++ended == kEndScreen) || played == kMostLevelFrames) {
                ended = played = 0;
                level = level % 50 + 1;
                ++levels;
                if (!StartLevelNow(level)) std::abort();
            } else if (!screen->isEnd() && frame % kTapEvery == 0) {
                input.PushTap(centre);
            }
            loop.Tick(kDt);
            if (frame % kWindow != 0) continue;
            auto now = std::chrono::steady_clock::now();
            double seconds = std::chrono::duration<double>(now - windowStart).count();
            windowStart = now;
            if (frame == kWindow) {
                first = seconds;
                residentStart = StatusMegabytes("VmRSS");
                anonymousStart = StatusMegabytes("RssAnon");
            }
            if (frame == kFrames) last = seconds;
        }
        state.counters["first_50k_s"] = first;
        state.counters["last_50k_s"] = last;
        state.counters["last_over_first"] = last / first;
        state.counters["rss_start_MiB"] = residentStart;
        state.counters["rss_end_MiB"] = StatusMegabytes("VmRSS");
        state.counters["anon_start_MiB"] = anonymousStart;
        state.counters["anon_end_MiB"] = StatusMegabytes("RssAnon");
        state.counters["levels"] = levels;
        state.counters["live_tweens"] = static_cast<double>(platform::Tweens::Main().ActiveCount());
    }
}
BENCHMARK(BM_SoakTappingThroughLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
