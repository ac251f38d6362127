// critter-tower: the game. Reads the command line, points the platform at its folders and runs,
// in a window or headless.
#include "CommandLine.h"
#include "GameComponents.h"
#include "GameRun.h"

#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/audio/AudioDevice.h"
<<<<<<< HEAD
#include "platform/text/Font.h"
#include "platform/window/Window.h"
=======
#include "platform/physics/Physics.h"
#include "platform/resources/SceneFiles.h"
#include "platform/tween/TweenPhase.h"
>>>>>>> main
#include "rules/AppConst.h"
#include "screens/GameScreen.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

<<<<<<< HEAD
// As early as the program can take it: the start-up times in the log count from here.
const auto kStarted = std::chrono::steady_clock::now();

// The scripted player of --input for a screen of that size, or nothing with the reason in error.
=======
// The scripted player of --input, or nothing with the reason in error.
>>>>>>> main
std::optional<platform::InputScript> ReadScript(const std::string& path, double dt,
                                                glm::vec2 screenSize, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string why;
    auto script = platform::ParseInputScript(text.str(), static_cast<float>(dt), screenSize, why);
    if (!script) error = path + ": " + why;
    return script;
}

<<<<<<< HEAD
=======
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

>>>>>>> main
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto line = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "critter-tower: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
<<<<<<< HEAD
    // The window comes first: without a display nothing else is done, and nothing written.
    std::unique_ptr<platform::Window> window;
    if (!line->headless) {
        window = platform::Window::Open(
            {.size = line->windowSize, .vsync = line->vsync && !line->screenshot}, error);
        if (!window) {
            std::fprintf(stderr,
                         "critter-tower: no display available (%s).\n"
                         "Use --headless to run the game without a window.\n",
                         error.c_str());
            return 2;
        }
=======
    if (line->help) {
        std::fputs(kUsage, stdout);
        return 0;
>>>>>>> main
    }
    std::optional<platform::InputScript> script;
    if (line->inputFile) {
        glm::vec2 screen = window ? glm::vec2(window->CanvasViewport().size)
                                  : glm::vec2(platform::Input::ScreenSize());
        script = ReadScript(*line->inputFile, line->dt, screen, error);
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
    int status = 0;
    if (window) {
        // The game plays on the sound card; headless keeps the null device, which keeps time.
        platform::OpenAudioDevice();
        try {
            status = RunWindowed(*line, script, *window, kStarted);
        } catch (const std::exception& failure) {
            platform::Log::Error("the window cannot draw: {}", failure.what());
            status = 1;
        }
        platform::CloseAudioDevice();
    } else {
        status = RunHeadless(*line, script);
    }
    platform::Font::Close();
    return status;
}
