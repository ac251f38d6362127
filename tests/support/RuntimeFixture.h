// A running scene and a frame loop for scene tests (with tweens, if asked for) in a fresh runtime,
// plus a component that records its hooks.
#pragma once

#include "platform/Log.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/run/Scheduler.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/tween/TweenPhase.h"
#include "platform/tween/Tweens.h"
#include "support/FreshRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

using Journal = std::vector<std::string>;

// Writes "<label>.<Hook>" to a journal for every hook.
class Recorder : public Component {
public:
    Recorder(Journal* journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

    void OnTriggerEnter(Collider&) override { Note("OnTriggerEnter"); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { m_journal->push_back(m_label + "." + hook); }
    Journal* m_journal;
    std::string m_label;
};

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() { SceneLoading::Replace(std::make_unique<Scene>("Test")); }
    // While the loop and the journal still exist: the scene's OnDestroy hooks may use them.
    ~RuntimeTest() override { testing_support::ResetLayerUnderTest(); }

    Scene& scene() { return *SceneLoading::Active(); }
    GameObject& Make(std::string name, GameObject* parent = nullptr, bool active = true) {
        return scene().CreateObject({.name = std::move(name),
                                     .active = active,
                                     .parent = parent ? &parent->GetTransform() : nullptr});
    }
    void Frame(float dt = 0.02f) { loop.Tick(dt); }
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    // Frames until done() answers true; false if it has not after 60 s of real time (work on
    // other threads, such as a loopback server, needs real time to pass).
    bool FramesUntil(const std::function<bool()>& done, float dt = 0.02f) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frame(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Journal entries since the last call.
    Journal Take() { return std::exchange(journal, {}); }

    testing_support::FreshRuntime runtime;  // first: the rest starts in the fresh runtime
    ScriptedInput input;
    FrameLoop loop{&input};
    Journal journal;
};

// The same with the frame loop playing the main tween manager, which starts and ends empty.
class TweenRuntimeTest : public RuntimeTest {
protected:
    TweenRuntimeTest() { loop.Hooks().tweens = RunTweenPhase; }
};

}  // namespace platform::testing
