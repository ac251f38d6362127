// critter-tower: the game. Reads the command line, points the platform at its folders and runs,
// in a window or headless.
#include "AutoplayRun.h"
#include "GameRun.h"
#include "critter-tower/CommandLine.h"
#include "critter-tower/GameSetup.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/audio/AudioDevice.h"
#include "platform/resources/Texture.h"
#include "platform/run/Input.h"
#include "platform/run/InputScript.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/text/Font.h"
#include "platform/window/Window.h"

#ifdef __ANDROID__
// Renames main to the SDL_main that SDL's activity calls.
#include <SDL_main.h>
#endif
#ifdef __EMSCRIPTEN__
#include "BrowserRun.h"
#endif

#include <cstdio>
#include <exception>
#include <memory>

namespace {

constexpr const char* kProgram = "critter-tower";

// As early as the program can take it: the start-up times in the log count from here.
const auto kStarted = std::chrono::steady_clock::now();

// The picture the desktop shows for the window; the install puts the same in the icon theme.
void SetWindowIcon(platform::Window& window) {
    const std::filesystem::path file = platform::ResourceRoot() / "Icon/critter-tower-64.png";
    constexpr std::uintmax_t kMostBytes = 1 << 20;
    platform::FileRead read = platform::ReadWholeFile(file, kMostBytes);
    platform::Result<std::shared_ptr<platform::Texture>> picture = platform::Fail("cannot read it");
    if (read.status == platform::FileRead::Status::Read)
        picture = platform::Texture::Read(file.string(), read.text);
    if (!picture.Ok()) {
        platform::Log::Warning("the window gets no icon from {}: {}", file.string(),
                               picture.Error());
        return;
    }
    window.SetIcon(*picture.Value());
}

}  // namespace

int main(int argc, char** argv) {
    platform::Result<CommandLine> parsed = ParseCommandLine({argv + 1, argv + argc});
    if (!parsed.Ok()) return cli::Refuse(kProgram, parsed.Error());
    CommandLine* line = &parsed.Value();
    if (line->help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (line->version) {
        std::printf("%s\n", cli::VersionLine(kProgram).c_str());
        return 0;
    }
    cli::ApplyLogLevel(*line);
    // The window comes first: without a display nothing else is done, and nothing written.
    std::unique_ptr<platform::Window> window;
    if (!line->headless) {
        platform::Result<std::unique_ptr<platform::Window>> opened = platform::Window::Open(
            {.size = line->windowSize, .vsync = line->vsync && !line->screenshot});
        if (!opened.Ok()) {
            std::fprintf(stderr,
                         "critter-tower: no display available (%s).\n"
                         "Use --headless to run the game without a window.\n",
                         opened.Error().c_str());
            return 2;
        }
        window = std::move(opened).Value();
    }
    std::optional<autoplay::Replay> replay;
    if (line->autoplay.replay) {
        platform::Result<autoplay::Replay> read = autoplay::ReadReplayFile(*line->autoplay.replay);
        if (!read.Ok()) return cli::Refuse(kProgram, read.Error());
        replay = std::move(read).Value();
        line->startLevel = replay->level;
        line->seed = replay->seed;
        line->dt = replay->dt;
        line->autoplay.revive = replay->revive;
    }
    // An autoplayed or recorded run always has a seed, so that it can be played again.
    if ((line->autoplay.autoplay || line->autoplay.record) && line->startLevel && !line->seed)
        line->seed = RunSeed(*line->startLevel, 1);
    std::optional<platform::InputScript> script;
    if (line->inputFile) {
        glm::vec2 screen = window ? glm::vec2(window->CanvasViewport().size)
                                  : glm::vec2(platform::Input::ScreenSize());
        platform::Result<platform::InputScript> read =
            platform::ReadInputScriptFile(*line->inputFile, static_cast<float>(line->dt), screen);
        if (!read.Ok()) return cli::Refuse(kProgram, read.Error());
        script = std::move(read).Value();
    }
    SetUpGame({.resourceRoot = line->resources.value_or(""),
               .dataFolder = line->dataDir.value_or(""),
               .seed = line->seed.value_or(platform::Random::kDefaultSeed)});
    platform::Log::Info("data folder: {}", platform::DataFolder().string());
    // Two games writing one record would lose each other's progress; the report's runs keep
    // records of their own.
    if (!line->autoplay.report && platform::Preferences::Current().InUseElsewhere()) {
        std::fprintf(stderr,
                     "critter-tower: the data folder %s is in use by another game; close that one "
                     "first, or give this one another --data-dir\n",
                     platform::DataFolder().string().c_str());
        return cli::kExitRefused;
    }
    if (window) SetWindowIcon(*window);
    int status = 0;
    if (window) {
        // The game plays on the sound card; headless keeps the null device, which keeps time.
        platform::OpenAudioDevice();
#ifdef __EMSCRIPTEN__
        // The page goes on running the game after main returns: nothing is closed here.
        return RunInBrowser(*line, script, std::move(window), kStarted);
#endif
        try {
            status = replay ? RunReplayedWindowed(*line, *replay, *window, kStarted)
                            : RunWindowed(*line, script, *window, kStarted);
        } catch (const std::exception& failure) {
            platform::Log::Error("the window cannot draw: {}", failure.what());
            status = 1;
        }
        platform::CloseAudioDevice();
    } else if (line->autoplay.report) {
        status = RunReport(*line);
    } else if (line->autoplay.autoplay) {
        status = RunAutoplayed(*line);
    } else if (replay) {
        status = RunReplayed(*line, *replay);
    } else {
        status = RunHeadless(*line, script);
    }
    platform::Font::Close();
    return status;
}
