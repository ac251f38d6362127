// A "MainGame" scene with its AndroidHelper and a frame loop in a fresh runtime, and the JVM's
// checker watching: a test fails when -Xcheck:jni warned while it ran.
#pragma once

#include "JavaVm.h"

#include "platform/run/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "services/AndroidControl.h"
#include "services/AndroidHelper.h"
#include "services/JniPluginBridge.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class JniTest : public ::testing::Test {
protected:
    void SetUp() override {
        jvm::TakeWarnings();
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("MainGame"));
        auto& holder = platform::SceneLoading::Active()->CreateObject({.name = "AndroidHelper"});
        holder.AddComponent<AndroidHelper>();
    }
    void TearDown() override {
        EXPECT_EQ(jvm::TakeWarnings(), "");
        // Before the fixtures' members go: the scene's OnDestroy hooks may still use them.
        testing_support::ResetLayerUnderTest();
    }

    // A bridge to the Java object: each call gets a new local reference to it, as SDL hands out.
    static std::unique_ptr<JniPluginBridge> BridgeTo(jobject object) {
        return std::make_unique<JniPluginBridge>([object] {
            JNIEnv& env = jvm::Env();
            return JniPluginBridge::Target{&env, env.NewLocalRef(object)};
        });
    }

    // Frames until done() answers true; false after 10 s of real time (Java threads answer).
    bool FramesUntil(const std::function<bool()>& done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            loop.Tick(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    testing_support::FreshRuntime runtime;  // first: the rest starts in the fresh runtime
    platform::FrameLoop loop;
};
