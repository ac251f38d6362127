#include "GameRun.h"

#include "critter-tower/FpsLabel.h"
#include "critter-tower/QuickStart.h"

#include "platform/Runtime.h"
#include "platform/resources/SceneFiles.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"

std::optional<int> StartGame(platform::FrameLoop& loop, const CommandLine& line, float delta) {
    platform::InstallFrameHooks(loop);
    // Without its first scene the install is broken: the loader has said what is missing where.
    auto first = platform::LoadSceneFile(line.startLevel ? "MainGame" : "Start");
    if (!first) return std::nullopt;
    platform::SceneLoading::Replace(std::move(first));
    if (line.showFps) AddFpsLabel(*platform::SceneLoading::Active());
    if (!line.startLevel) return 0;
    // The menu sets itself up in the first frame; the level replaces what it built.
    loop.Tick(delta);
    if (!StartLevelNow(*line.startLevel)) return std::nullopt;
    return 1;
}

void StopGame() {
    platform::SceneLoading::Reset();
}

int RunHeadless(const CommandLine& line, const std::optional<platform::InputScript>& script) {
    platform::ScriptedInput input;
    platform::FrameLoop loop(&input);
    std::optional<int> frame = StartGame(loop, line, float(line.dt));
    if (!frame) return 1;
    if (script) platform::QueueScript(*script, input);
    for (; *frame < line.frames; ++*frame)
        loop.Tick(float(line.dt));
    StopGame();
    return 0;
}
