/*
 * Loads the MainGame scene, asks AdControl for an ad, has the recording bridge send a completion
 * answer, and expects exactly one call of the caller's callback after one frame.
 */
#include "critter-tower/GameComponents.h"
#include "platform/Paths.h"
#include "platform/run/FrameLoop.h"
#include "platform/scene/SceneLoading.h"
#include "rules/RulesFixture.h"
#include "services/AdControl.h"
#include "services/AndroidControl.h"
#include "services/RecordingPluginBridge.h"

#include <gtest/gtest.h>

struct AdAnswers : RulesFixture {};

TEST_F(AdAnswers, TheGameSceneReceivesThem) {
    platform::SceneLoading::Reset();
    platform::SetResourceRoot(CT_SOURCE_DIR "/resources");
    UseGameResources();
    ASSERT_TRUE(platform::SceneLoading::Load("MainGame"));
    AndroidControl::Instance().SetBridge(std::make_unique<RecordingPluginBridge>());
    int revived = 0;
    // Only the first callback is filled in; it captures revived by reference, so the count
    // outlives the call.
    AdControl::Instance().ShowRwAd("5", [&] { ++revived; }, {}, {});
    RecordingPluginBridge::Answer("AdCompleteCallback");
    platform::FrameLoop().Tick(0.02f);
    EXPECT_EQ(revived, 1);
}
