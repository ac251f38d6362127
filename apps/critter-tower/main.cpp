// critter-tower: the game. Reads the command line, points the platform at its folders and runs.
#include "CommandLine.h"
#include "GameComponents.h"

#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"
#include "platform/audio/AudioDevice.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenPhase.h"
#include "screens/GameScreen.h"

#include <cstdio>
#include <memory>

namespace {
// Runs the requested number of frames with a fixed delta, starting from the "Start" scene (an
// empty one while no scene loader is registered). Same seed, same run.
int RunHeadless(const CommandLine& line) {
    platform::ScriptedInput input;
    platform::FrameLoop loop(&input);
    platform::Physics::Install(loop);
    loop.Hooks().tweens = platform::RunTweenPhase;
    if (!platform::SceneLoading::Load("Start"))
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Start"));
    for (int frame = 0; frame < line.frames; ++frame)
        loop.Tick(static_cast<float>(line.dt));
    platform::SceneLoading::Reset();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto line = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "critter-tower: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: critter-tower [--headless --frames N [--dt S]] [--seed N] "
                     "[--data-dir DIR] [--resources DIR]\n");
        return 2;
    }
    if (line->resources) platform::SetResourceRoot(*line->resources);
    if (line->dataDir) platform::SetDataFolder(*line->dataDir);
    if (line->seed) platform::Random::Seed(*line->seed);

    platform::Log::Info("data folder: {}", platform::DataFolder().string());
    UseGameResources();
    InstallGameScreenHooks();
    if (!line->headless) {
        // Until the game has its window, a plain start plays the start-up flow headless.
        platform::Log::Warning("no window in this build yet: running headless for 300 frames");
        line->frames = 300;
        // The game plays on the sound card; --headless keeps the null device, which only keeps
        // time.
        platform::OpenAudioDevice();
    }
    int status = RunHeadless(*line);
    platform::CloseAudioDevice();
    return status;
}
