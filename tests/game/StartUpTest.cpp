// From launch into "MainGame": the start scene's components and the scene switch.
#include "critter-tower/GameComponents.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Scheduler.h"
#include "platform/run/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "rules/AppInit.h"
#include "rules/DontDestroyOnSwitch.h"
#include "rules/SceneManager.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::SceneLoading;

// Drives scene loading through a frame loop stepped by hand, so the timing checks depend on the
// chosen frame length. Each test loads a scene, ticks the loop and then inspects the active scene,
// its components or the captured log. The fixture member gives every test its own runtime, while
// the timing test also resets scene loading itself because it runs several passes within one test.
class StartUpTest : public testing::Test {
protected:
    testing_support::FreshGame runtime;

    // Runs frames of dt until the running scene is named `name`; the time it took, or -1.
    double RunUntil(platform::FrameLoop& loop, const std::string& name, float dt) {
        // The limit is ten seconds of stepped time, not a frame count: a dt of 0.25 allows 40
        // frames.
        for (int frame = 0; frame < int(10 / dt); ++frame) {
            loop.Tick(dt);
            // Checked after the tick, so at least one frame runs even if the named scene is
            // already active.
            if (SceneLoading::Active()->Name() == name)
                return platform::Time::RealtimeSinceStartup();
        }
        // A timeout also fails the caller's lower bound of 2.0.
        return -1;
    }
};

TEST_F(StartUpTest, MainGameLoadsTwoSecondsAfterTheStartSceneIsShownNeverEarlier) {
    for (float dt : {1.0f / 60, 1.0f / 30, 0.1f, 0.25f}) {
        SCOPED_TRACE(dt);
        SceneLoading::Reset();
        UseGameResources();
        platform::FrameLoop loop;
        // Capturing starts before the load so that the Start message is included in the exact list
        // below.
        LogCapture capture;
        ASSERT_TRUE(SceneLoading::Load("Start"));
        double at = RunUntil(loop, "MainGame", dt);
        EXPECT_GE(at, 2.0);
        // With dt 0.25 the accepted range is 2.0 to 2.5 seconds, plus a small allowance for
        // rounding.
        EXPECT_LE(at, 2.0 + 2 * dt + 1e-4);  // the frame the delay ends, or the next
        EXPECT_THAT(capture.Texts(LogLevel::Info),
                    testing::ElementsAre("scene loaded: Start", "scene loaded: MainGame"));
        EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
    }
}

TEST_F(StartUpTest, AppInitStartsTheTimerServiceAndMarksItselfLoadedOnItsFirstFrame) {
    platform::FrameLoop loop;
    ASSERT_TRUE(SceneLoading::Load("Start"));
    AppInit* init = SceneLoading::Active()->Find("AppInit")->GetComponent<AppInit>();
    ASSERT_TRUE(init);
    // Loading alone only leaves LoadPool pending; the flag changes during the tick.
    EXPECT_FALSE(init->m_isLoad);
    EXPECT_TRUE(init->IsInvoking("LoadPool"));
    loop.Tick(0.1f);
    EXPECT_TRUE(init->m_isLoad);
    EXPECT_TRUE(init->IsInvoking("ToLogin"));
}

TEST_F(StartUpTest, MarkedRootsSurviveTheSwitchAndTheRestGoes) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Scenes");
    // Part carries no marker of its own, so finding it later shows that a marked root keeps its
    // children.
    folder.Write("Scenes/First.scene", R"({"objects": [
        {"name": "Keeper", "components": [{"type": "DontDestroyOnSwitch"}],
         "children": [{"name": "Part"}]},
        {"name": "Temporary"}
    ]})");
    folder.Write("Scenes/Second.scene", R"({"objects": [{"name": "Fresh"}]})");
    platform::SetResourceRoot(folder.Path());
    platform::FrameLoop loop;
    ASSERT_TRUE(SceneLoading::Load("First"));
    // Held as a Ref so it can be tested after the switch, when it must read as empty.
    platform::Ref<platform::GameObject> temporary = SceneLoading::Active()->Find("Temporary");
    SceneManager::Instance().LoadScene("Second");
    loop.Tick(0.02f);
    platform::Scene& second = *SceneLoading::Active();
    EXPECT_EQ(second.Name(), "Second");
    EXPECT_TRUE(second.Find("Keeper/Part"));
    EXPECT_TRUE(second.Find("Fresh"));
    EXPECT_FALSE(temporary);
}

TEST_F(StartUpTest, SceneManagerTagIsZeroAndAMissingSceneChangesNothing) {
    EXPECT_EQ(SceneManager::Instance().SceneTag(), 0);
    platform::FrameLoop loop;
    ASSERT_TRUE(SceneLoading::Load("Start"));
    LogCapture capture;
    auto operation = SceneManager::Instance().LoadSceneAsync("NoSuchScene");
    loop.Tick(0.02f);
    loop.Tick(0.02f);
    // The failed load must leave the running scene active, with the failure reported through the
    // operation and the log.
    EXPECT_EQ(SceneLoading::Active()->Name(), "Start");
    EXPECT_TRUE(operation->failed());
    EXPECT_FALSE(capture.Texts(LogLevel::Error).empty());
}

}  // namespace
