/*
 * Plays one sample from set-up to clean-up. The window opens first, because without a display
 * nothing else should happen and because its canvas size is needed to read the input script. Then
 * come the temporary data folder and the game's set-up, and only after those is the sample built
 * and its frames run. Scene and fonts are released at the end, while the window and the folder
 * still exist.
 */
#include "SampleRun.h"

#include "critter-tower/CanvasShot.h"
#include "critter-tower/GameSetup.h"
#include "critter-tower/WindowAndScript.h"

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/Renderer.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/run/InputScript.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/text/Font.h"
#include "platform/window/Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// The script is read with this same step, so its timing matches the counted frames: 60 of them
// make one second.
constexpr float kCountedDelta = 1.0f / 60.0f;

// A sample never reads or writes the player's record: each run keeps its files in a fresh
// folder, removed when the run ends.
class RunFolder {
public:
    // mkdtemp creates the folder and writes its final name over the X's in pattern, which is why
    // the string is stored only afterwards. On failure the path stays empty, and RunSample checks
    // for that.
    RunFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "critter-sandbox-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~RunFolder() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, or while the other still uses it.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The sample is built into a new scene that is already the active one. False means it could not be
// built, and both kinds of run turn that into exit status 1.
bool StartSample(const Sample& sample, platform::FrameLoop& loop) {
    platform::InstallFrameHooks(loop);
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>(sample.name));
    return sample.build(*platform::SceneLoading::Active());
}

// The frame count is the only end here: 120 frames play 2 seconds of game time, and 0 builds the
// sample without playing it.
int RunHeadless(const Sample& sample, const SandboxLine& line,
                const std::optional<platform::InputScript>& script) {
    platform::ScriptedInput input;
    platform::FrameLoop loop(&input);
    if (!StartSample(sample, loop)) return 1;
    if (script) platform::QueueScript(*script, input);
    for (int frame = 0; frame < line.frames; ++frame)
        loop.Tick(kCountedDelta);
    return 0;
}

int RunWindowed(const Sample& sample, const SandboxLine& line,
                const std::optional<platform::InputScript>& script, platform::Window& window) {
    using Clock = std::chrono::steady_clock;
    platform::Renderer renderer(window.IsEs());
    WindowAndScript input(window);
    platform::FrameLoop loop(&input);
    // The active scene is looked up on every draw, so the picture follows if the sample replaces
    // it. The hook refers to the renderer and window, which both outlive the loop.
    loop.Hooks().render = [&] {
        platform::Viewport viewport = window.CanvasViewport();
        renderer.Render(*platform::SceneLoading::Active(), viewport.origin, viewport.size);
    };
    if (!StartSample(sample, loop)) return 1;
    if (script) platform::QueueScript(*script, input.script);
    // Taken after the build, so the time spent building does not land in the first frame's delta.
    Clock::time_point last = Clock::now();
    // Counting from 1 makes frame the number of ticks done once Tick returns: a screenshot at 30
    // frames shows the sample after 0.5 s.
    for (int frame = 1; !window.CloseRequested(); ++frame) {
        Clock::time_point now = Clock::now();
        float delta =
            line.screenshot ? kCountedDelta : std::chrono::duration<float>(now - last).count();
        last = now;
        loop.Tick(delta);
        if (line.screenshot && frame >= line.frames)
            return SaveCanvasShot(renderer, *platform::SceneLoading::Active(), *line.screenshot,
                                  "sandbox")
                       ? 0
                       : 1;
        window.Present();
        // Checked after Present, so the last frame is shown too. Without a screenshot, 0 frames
        // means running until the window is closed.
        if (line.frames > 0 && frame >= line.frames) break;
    }
    return 0;
}

}  // namespace

int RunSample(const Sample& sample, const SandboxLine& line) {
    std::unique_ptr<platform::Window> window;
    if (!line.headless) {
        // Frames before a screenshot have a fixed length, so there is no reason to wait for the
        // display.
        platform::Result<std::unique_ptr<platform::Window>> opened = platform::Window::Open(
            {.title = "Critter Tower sandbox: " + sample.name, .vsync = !line.screenshot});
        if (!opened.Ok()) {
            std::fprintf(stderr,
                         "sandbox: no display available (%s).\n"
                         "Use --headless to run the sample without a window.\n",
                         opened.Error().c_str());
            return cli::kExitRefused;
        }
        window = std::move(opened).Value();
    }
    std::optional<platform::InputScript> script;
    if (line.inputFile) {
        glm::vec2 screen = window ? glm::vec2(window->CanvasViewport().size)
                                  : glm::vec2(platform::Input::ScreenSize());
        platform::Result<platform::InputScript> read =
            platform::ReadInputScriptFile(*line.inputFile, kCountedDelta, screen);
        if (!read.Ok()) return cli::Refuse("sandbox", read.Error());
        script = std::move(read).Value();
    }
    // Lives until RunSample returns, so the folder is still there while the scene is taken down
    // below.
    RunFolder folder;
    if (folder.Path().empty()) {
        std::fprintf(stderr, "sandbox: cannot make a data folder under %s\n",
                     std::filesystem::temp_directory_path().string().c_str());
        return 1;
    }
    SetUpGame({.resourceRoot = line.resources.value_or(""), .dataFolder = folder.Path()});
    // Stays 1 when the windowed run throws, since the handler only logs.
    int status = 1;
    if (!window) {
        status = RunHeadless(sample, line, script);
    } else {
        // Headless keeps the null device, which keeps time; a window sounds as the game does.
        platform::OpenAudioDevice();
        // The renderer throws when its shaders do not build on this context.
        try {
            status = RunWindowed(sample, line, script, *window);
        } catch (const std::exception& failure) {
            platform::Log::Error("the window cannot draw: {}", failure.what());
        }
        platform::CloseAudioDevice();
    }
    platform::SceneLoading::Reset();
    platform::Font::Close();
    return status;
}
