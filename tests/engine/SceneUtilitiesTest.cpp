/*
 * Tests scene helpers in a running scene: a delayed action run as a coroutine, a child lookup by
 * name, and two ways to destroy an object. Time moves only when a test steps frames, so delays and
 * end-of-frame destruction can be checked exactly. The last test also loads real textures to see
 * which ones survive a release of unused assets.
 */
#include "engine/toolbox/SceneUtilities.h"
#include "platform/Paths.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "support/RuntimeFixture.h"

namespace SM = Engine::SystemManager;
using platform::testing::RuntimeTest;

namespace {

class SceneUtilities : public RuntimeTest {};

TEST_F(SceneUtilities, DelayToActionRunsOnceAfterItsSeconds) {
    auto& host = Make("host").AddComponent<platform::testing::Recorder>(&journal, "h");
    int runs = 0;
    host.StartCoroutine(SM::DelayToAction([&] { ++runs; }, 0.1f));
    Frames(4);  // 0.08 s
    EXPECT_EQ(runs, 0);
    // Six frames make 0.12 s, past the 0.1 s delay. The twenty that follow show that the action
    // does not repeat.
    Frames(2);
    EXPECT_EQ(runs, 1);
    Frames(20);
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneUtilities, GetChildrenByNameLooksAtDirectChildrenOnly) {
    platform::GameObject& parent = Make("parent");
    platform::GameObject& first = Make("Child", &parent);
    Make("Child", &parent);
    Make("Deep", &first);
    // Of two children with the same name the first one is returned. A grandchild is not found, and
    // the comparison respects case.
    EXPECT_EQ(SM::GetChildrenByName(parent, "Child"), &first);
    EXPECT_EQ(SM::GetChildrenByName(parent, "Deep"), nullptr);
    EXPECT_EQ(SM::GetChildrenByName(parent, "child"), nullptr);
}

TEST_F(SceneUtilities, DestroyingWaitsForTheFrameEndOrNotAndMayReleaseUnusedAssets) {
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
    // pointer would dangle.
    platform::Ref<platform::GameObject> later = &Make("later");
    platform::Ref<platform::GameObject> now = &Make("now");
    SM::DestroySceneObject(*later, false);
    EXPECT_TRUE(later);
    Frame();
    EXPECT_FALSE(later);
    SM::DestroyImmediate(*now, false);
    EXPECT_FALSE(now);

    platform::SetResourceRoot(CT_SOURCE_DIR "/resources");
    // Empties the cache first, so both textures are loaded anew and no older handle affects the
    // result.
    platform::Resources::Clear();
    auto held = platform::Resources::Load<platform::Texture>("Texture/Ui/Game/ball1");
    // A weak pointer does not keep the texture alive, so after loading nothing in this test owns
    // it.
    std::weak_ptr<platform::Texture> dropped =
        platform::Resources::Load<platform::Texture>("Texture/Ui/Game/ball2");
    ASSERT_TRUE(held);
    // Passing true also releases unused assets: the second texture goes, while the held one stays
    // cached and loads as the same object.
    SM::DestroyImmediate(Make("with-release"), true);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(platform::Resources::Load<platform::Texture>("Texture/Ui/Game/ball1"), held);
    platform::Resources::Clear();
}

}  // namespace
