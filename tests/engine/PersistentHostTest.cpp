// The objects that live for the whole process: their names, and none without a running scene.
#include "engine/loading/LoadManager.h"
#include "engine/loading/MonoManager.h"
#include "engine/loading/PersistentHost.h"
#include "platform/Log.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PersistentHostTest = platform::testing::RuntimeTest;

// The flag keeps the host's object alive when scenes change, and the second call must return the
// same component instead of making another.
TEST_F(PersistentHostTest, TheCoroutineHostIsNamedAndKeptAcrossScenes) {
    Engine::MonoManager* host = Engine::MonoManager::Instance();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->GetGameObject().Name(), "MonoManager");
    EXPECT_TRUE(host->GetGameObject().DontDestroyOnLoad());
    EXPECT_EQ(Engine::MonoManager::Instance(), host);
}

TEST_F(PersistentHostTest, WithoutARunningSceneNoneIsMadeAndTheNameIsLogged) {
    // Takes away the scene the fixture provides. It must happen before CreatePersistent, which
    // answers null and logs the requested name when there is no scene to hold the object.
    platform::SceneLoading::Reset();
    platform::LogCapture log;
    struct Probe : platform::Component {};
    EXPECT_EQ(Engine::CreatePersistent<Probe>("Probe"), nullptr);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"Probe: no running scene to live in"});
}

// Both prefixes end in a slash so that a bare name can be appended: "Prefab/Pool/" and "coin_102"
// give "Prefab/Pool/coin_102".
TEST(LoadManager, TheFolderPrefixesOfTheTemplates) {
    EXPECT_EQ(LoadManager::PATH_PREFAB_FISH, "Prefab/Pool/Fish/");
    EXPECT_EQ(LoadManager::PATH_PREFAB_POOL, "Prefab/Pool/");
}

}  // namespace
