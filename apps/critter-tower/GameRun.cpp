#include "GameRun.h"

#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenPhase.h"

#include <memory>

void StartGame(platform::FrameLoop& loop) {
    platform::Physics::Install(loop);
    loop.Hooks().tweens = platform::RunTweenPhase;
    if (!platform::SceneLoading::Load("Start"))
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Start"));
}

void StopGame() {
    platform::SceneLoading::Reset();
}

int RunHeadless(const CommandLine& line) {
    platform::ScriptedInput input;
    platform::FrameLoop loop(&input);
    StartGame(loop);
    for (int frame = 0; frame < line.frames; ++frame)
        loop.Tick(static_cast<float>(line.dt));
    StopGame();
    return 0;
}
