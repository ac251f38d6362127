// One frame, in this order (and the code below keeps it):
//   1. Time      begin the frame: scaled delta (0 at time scale 0), frame count.
//   2. Input     poll the source and apply this frame's events; then calls posted from other
//                threads (MainThreadQueue); then web requests take in what has arrived.
//   3. Start     components that became live since the last pass, before any of their updates.
//   4. Fixed     per 0.02 s of scaled time: FixedUpdate, the physics step, then trigger messages
//                (none at time scale 0).
//   5. Update
//   6. Delayed calls (none at time scale 0), then stepwise tasks.
//   7. Tweens    with the scaled delta.
//   8. LateUpdate
//   9. End of frame: deferred destruction, then a pending scene switch.
//  10. Render
#include "platform/run/FrameLoop.h"

#include "platform/run/Input.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/run/Scheduler.h"
#include "platform/run/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/web/WebRequest.h"

#include <vector>

namespace platform {

FrameLoop::FrameLoop(InputSource* input) : m_input(input) {
    Time::Reset();
}

void FrameLoop::Tick(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);

    std::vector<InputEvent> events;
    if (m_input) m_input->Poll(events);
    Input::BeginFrame(events);

    SceneLoading::SetInFrame(true);
    MainThreadQueue::RunPending();
    AdvanceWebRequests();
    Scene* scene = SceneLoading::Active();
    if (scene) scene->RunStarts();
    RunFixedSteps();
    if (scene) scene->RunUpdate();
    Scheduler::Instance().Run();
    if (m_hooks.tweens) m_hooks.tweens(Time::DeltaTime());
    if (scene) scene->RunLateUpdate();
    if (scene) scene->FlushDestroyed();
    SceneLoading::SetInFrame(false);
    SceneLoading::FinishPending();

    if (m_hooks.render) m_hooks.render();
}

void FrameLoop::RunFixedSteps() {
    m_fixedAccumulator += Time::DeltaTime();
    // The margin absorbs rounding, so a frame of exactly one step runs exactly one.
    constexpr double kMargin = 1e-7;
    while (m_fixedAccumulator + kMargin >= Time::kFixedDeltaTime) {
        m_fixedAccumulator -= Time::kFixedDeltaTime;
        Time::SetInFixedStep(true);
        if (Scene* scene = SceneLoading::Active()) scene->RunFixedUpdate();
        if (m_hooks.physicsStep) m_hooks.physicsStep(Time::kFixedDeltaTime);
        if (m_hooks.deliverTriggers) m_hooks.deliverTriggers();
        Time::SetInFixedStep(false);
    }
}

}  // namespace platform
