#include "critter-tower/GameComponents.h"
#include "platform/FrameLoop.h"
#include "platform/MainThreadQueue.h"
#include "platform/Paths.h"
#include "platform/SceneLoading.h"
#include "platform/resources/Resources.h"
#include "rules/RulesFixture.h"
#include "services/AdControl.h"
#include "services/AndroidControl.h"
#include "services/RecordingPluginBridge.h"
#include "util/SceneInstance.h"

#include <gtest/gtest.h>

struct AdAnswers : RulesFixture {
    void TearDown() override {
        platform::SceneLoading::Reset();
        platform::Resources::Clear();
        Util::SetViewTemplateSource(nullptr);
        AndroidControl::Depose();
        AdControl::Depose();
        platform::MainThreadQueue::Clear();
        RulesFixture::TearDown();
    }
};

TEST_F(AdAnswers, TheGameSceneReceivesThem) {
    platform::SceneLoading::Reset();
    platform::SetResourceRoot(CT_SOURCE_DIR "/resources");
    UseGameResources();
    ASSERT_TRUE(platform::SceneLoading::Load("MainGame"));
    AndroidControl::Instance().SetBridge(std::make_unique<RecordingPluginBridge>());
    int revived = 0;
    AdControl::Instance().ShowRwAd("5", [&] { ++revived; }, {}, {});
    RecordingPluginBridge::Answer("AdCompleteCallback");
    platform::FrameLoop().Tick(0.02f);
    EXPECT_EQ(revived, 1);
}
