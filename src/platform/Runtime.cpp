/*
 * Brings process-wide state back to its start by calling each subsystem's own reset. SetUpRuntime
 * goes through ResetRuntime and that through StopFrames, so scene hooks finish before the services
 * they may use are cleared.
 */
#include "platform/Runtime.h"

#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/MainThreadQueue.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/RenderSettings.h"
#include "platform/SceneLoading.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Resources.h"
#include "platform/tween/TweenPhase.h"
#include "platform/tween/Tweens.h"

namespace platform {

void StopFrames() {
    // Goes first because OnDestroy hooks may still schedule calls or start tweens; the clears
    // below then take those too.
    SceneLoading::Reset();
    Scheduler::Instance().Clear();
    Tweens::Main().KillAll();
    MainThreadQueue::Clear();
}

void ResetRuntime() {
    StopFrames();
    Input::Reset();
    Time::Reset();
    Resources::Clear();
    RenderSettings::SetSkybox(nullptr);
    Physics::ResetSettings();
    // Before the folders: the store finishes its last write where it was opened.
    Preferences::SetCurrent(nullptr);
    Settings::Reset();
    CloseAudioDevice();
    // The scene is gone by now, so values drawn in its OnDestroy hooks cannot shift the next run's
    // sequence.
    Random::Seed(Random::kDefaultSeed);
    ResetPaths();
}

void SetUpRuntime(const RuntimeSetup& setup) {
    ResetRuntime();
    if (!setup.resourceRoot.empty()) SetResourceRoot(setup.resourceRoot);
    if (!setup.dataFolder.empty()) SetDataFolder(setup.dataFolder);
    Random::Seed(setup.seed);
}

void InstallFrameHooks(FrameLoop& loop) {
    Physics::Install(loop);
    loop.Hooks().tweens = RunTweenPhase;
}

}  // namespace platform
