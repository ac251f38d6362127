// critter-tower: the game. Reads the command line, points the platform at its folders and runs.
#include "GameComponents.h"
#include "critter-tower/CommandLine.h"
#include "critter-tower/QuickStart.h"

#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"
#include "platform/audio/AudioDevice.h"
#include "platform/physics/Physics.h"
#include "platform/resources/SceneFiles.h"
#include "platform/tween/TweenPhase.h"
#include "rules/AppConst.h"
#include "screens/GameScreen.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// The scripted player of --input, or nothing with the reason in error.
std::optional<platform::InputScript> ReadScript(const std::string& path, double dt,
                                                std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string why;
    auto script = platform::ParseInputScript(text.str(), static_cast<float>(dt),
                                             platform::Input::ScreenSize(), why);
    if (!script) error = path + ": " + why;
    return script;
}

// Runs the requested number of frames with a fixed delta, starting from the "Start" scene, or
// with --start-level from "MainGame" in play after its first frame; 1 when that scene cannot be
// loaded. The script starts with play. Same seed, same run.
int RunHeadless(const CommandLine& line, const std::optional<platform::InputScript>& script) {
    platform::ScriptedInput input;
    platform::FrameLoop loop(&input);
    platform::Physics::Install(loop);
    loop.Hooks().tweens = platform::RunTweenPhase;
    // Without its first scene the install is broken: the loader has said what is missing where.
    auto first = platform::LoadSceneFile(line.startLevel ? "MainGame" : "Start");
    if (!first) return 1;
    platform::SceneLoading::Replace(std::move(first));
    int frame = 0;
    if (line.startLevel) {
        // The menu sets itself up in the first frame; the level replaces what it built.
        loop.Tick(static_cast<float>(line.dt));
        ++frame;
        if (!StartLevelNow(*line.startLevel)) return 1;
    }
    if (script) platform::QueueScript(*script, input);
    for (; frame < line.frames; ++frame)
        loop.Tick(static_cast<float>(line.dt));
    platform::SceneLoading::Reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto line = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "critter-tower: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (line->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::optional<platform::InputScript> script;
    if (line->inputFile) {
        script = ReadScript(*line->inputFile, line->dt, error);
        if (!script) {
            std::fprintf(stderr, "critter-tower: %s\n%s", error.c_str(), kUsage);
            return 2;
        }
    }
    if (line->resources) platform::SetResourceRoot(*line->resources);
    if (line->dataDir) platform::SetDataFolder(*line->dataDir);
    if (line->seed) platform::Random::Seed(*line->seed);

    platform::Log::Info("data folder: {}", platform::DataFolder().string());
    UseGameResources();
    InstallGameScreenHooks();
    AppConst::ReadSettings();
    if (!line->headless) {
        // Until the game has its window, a plain start plays the start-up flow headless.
        platform::Log::Warning("no window in this build yet: running headless for 300 frames");
        line->frames = 300;
        // The game plays on the sound card; --headless keeps the null device, which only keeps
        // time.
        platform::OpenAudioDevice();
    }
    int status = RunHeadless(*line, script);
    platform::CloseAudioDevice();
    return status;
}
