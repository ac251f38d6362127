/*
 * Returns the platform's process-wide services to their starting state, sets them up for a run,
 * and connects physics and tweens to a frame loop. The first three functions build on each other:
 * SetUpRuntime calls ResetRuntime, which calls StopFrames.
 */
#include "platform/Runtime.h"

#include "platform/Paths.h"
#include "platform/audio/AudioDevice.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Resources.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/run/Scheduler.h"
#include "platform/run/Time.h"
#include "platform/scene/SceneLoading.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/tween/TweenPhase.h"
#include "platform/tween/Tweens.h"

namespace platform {

void StopFrames() {
    // The scene goes first, so that calls, tweens and posts its OnDestroy code adds are dropped by
    // the clears below.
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
    Random::Seed(Random::kDefaultSeed);
    ResetPaths();
}

void SetUpRuntime(const RuntimeSetup& setup) {
    ResetRuntime();
    // Must follow the reset, which forgets both folders and reseeds; an empty path leaves the
    // default in place.
    if (!setup.resourceRoot.empty()) SetResourceRoot(setup.resourceRoot);
    if (!setup.dataFolder.empty()) SetDataFolder(setup.dataFolder);
    Random::Seed(setup.seed);
}

void InstallFrameHooks(FrameLoop& loop) {
    Physics::Install(loop);
    loop.Hooks().tweens = RunTweenPhase;
}

}  // namespace platform
