// The game's resource facade and the catalog-first loaders, with and without a bundle catalog.
#include "engine/audio/AudioClipLoader.h"
#include "engine/catalog/AssetCatalog.h"
#include "engine/loading/LoadManager.h"
#include "engine/loading/LoadResManager.h"
#include "engine/loading/PrefabLoader.h"
#include "engine/loading/ResourcesLoad.h"
#include "engine/loading/testdd.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/run/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Transform.h"
#include "support/FreshRuntime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cmath>
#include <filesystem>
#include <map>

namespace {

using platform::LogCapture;
using platform::LogLevel;
using testing::ElementsAre;

// Holds the paths it is given; completes a load when the test says so.
class FakeCatalog : public Engine::AssetCatalog {
public:
    // Presence of the key decides, not its value: a path mapped to null still counts as packed,
    // which lets a test model a bundle that lacks the asset.
    bool HasDicAssetData(const std::string& path) const override { return packed.contains(path); }
    // Keeps the callback without running it, so a test can observe the time between request and
    // completion.
    void LoadAssetObject(const std::string& path, AssetDone done) override {
        pending.emplace_back(path, std::move(done));
    }
    void InitAssetBundlePath(const std::string& prefix) override {
        calls.push_back("InitAssetBundlePath(" + prefix + ")");
    }
    void LoadAssetData(std::function<void()> done, const std::string& fileName) override {
        calls.push_back("LoadAssetData(" + fileName + ")");
        catalogDone = std::move(done);
    }
    // Moves the list out first, so a callback that asks for another load appends to a fresh list
    // and does not disturb this loop. A pending path that is not in packed makes at() throw.
    void CompleteAll() {
        auto loads = std::move(pending);
        for (auto& [path, done] : loads)
            done(packed.at(path));
    }

    std::map<std::string, std::shared_ptr<platform::Asset>> packed;
    std::vector<std::pair<std::string, AssetDone>> pending;
    std::vector<std::string> calls;
    std::function<void()> catalogDone;
};

// Records how often a load called back and what it passed last, so that a missing, repeated or
// wrong callback shows up.
struct Answer {
    int calls = 0;
    std::shared_ptr<platform::Asset> object;
    std::any data;
    // The returned callback points at this Answer, which therefore has to stay alive and in place
    // until the load is finished.
    LoadOverCall Callback() {
        return [this](std::shared_ptr<platform::Asset> loaded, const std::any& value) {
            ++calls;
            object = std::move(loaded);
            data = value;
        };
    }
};

class ResourcesLoadTest : public testing::Test {
protected:
    // Lays out a small resource folder before a test body runs. Files are written with their
    // extensions, while the loads below name them without: "FileData/conf.json" is loaded as
    // "FileData/conf".
    ResourcesLoadTest() {
        platform::SetResourceRoot(folder.Path());
        Write("FileData/conf.json", "{}");
        Write("Prefab/Pool/coin_102.prefab",
              R"({"name": "coin", "transform": {"scale": [3, 3, 3]}})");
        // Exists but is not valid JSON, for the case of a prefab that is found and cannot be read.
        Write("Prefab/broken.prefab", "{");
        std::filesystem::create_directories(folder.Path() / "Texture/Ui");
        const unsigned char white[4] = {255, 255, 255, 255};
        stbi_write_png((folder.Path() / "Texture/Ui/dot.png").c_str(), 1, 1, 4, white, 4);
    }
    // Creates the parent folders first, so that a nested name can be written.
    void Write(const std::string& name, const std::string& content) {
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        folder.Write(name, content);
    }

    testing_support::FreshRuntime runtime;
    testing_support::TempFolder folder;
};

// A missing path and one that climbs out of the resource root give null and log nothing. The
// broken prefab is loaded outside the capture, so its logging is left open here.
TEST_F(ResourcesLoadTest, MissingOrBrokenPathsAreNullWithoutThrowing) {
    {
        LogCapture capture;
        EXPECT_FALSE(ResourcesLoad::Load("FileData/none"));
        EXPECT_FALSE(ResourcesLoad::Load<platform::TextAsset>("FileData/none"));
        EXPECT_FALSE(ResourcesLoad::Load("../escape"));
        EXPECT_TRUE(capture.Lines().empty());
    }
    EXPECT_FALSE(ResourcesLoad::Load("Prefab/broken"));
    EXPECT_FALSE(ResourcesLoad::Load<platform::GameObject>("Prefab/broken"));
}

TEST_F(ResourcesLoadTest, TypedLoadsGiveTheAssetOfThatType) {
    EXPECT_TRUE(ResourcesLoad::Load<platform::TextAsset>("FileData/conf"));
    EXPECT_TRUE(ResourcesLoad::Load("FileData/conf", typeid(platform::TextAsset)));
    // The file exists, but asking for it as another type gives null instead of an asset of the
    // wrong type. The same goes for int, which is no asset type at all.
    EXPECT_FALSE(ResourcesLoad::Load("FileData/conf", typeid(platform::Texture)));
    EXPECT_FALSE(ResourcesLoad::Load("FileData/conf", typeid(int)));
    EXPECT_FALSE(ResourcesLoad::Load<platform::Material>("FileData/conf"));

    auto sprite = ResourcesLoad::Load<platform::Sprite>("Texture/Ui/dot");
    ASSERT_TRUE(sprite);
    // The sprite carries its resource path and the pixel size of the picture, here 1 by 1.
    EXPECT_EQ(*sprite, (platform::Sprite{"Texture/Ui/dot", 1, 1}));
    EXPECT_FALSE(ResourcesLoad::Load<platform::Sprite>("FileData/conf"));

    std::shared_ptr<platform::GameObject> coin;
    {
        coin = ResourcesLoad::Load<platform::GameObject>("Prefab/Pool/coin_102");
        platform::Resources::Clear();  // the handle keeps its template alive
    }
    // Clear has emptied the cache, so the template must now be held by this handle alone.
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Name(), "coin");
    EXPECT_TRUE(ResourcesLoad::Load("Prefab/Pool/coin_102", typeid(platform::GameObject)));
}

TEST_F(ResourcesLoadTest, WithoutACatalogTheLoadersUseTheBuiltInResourcesAtOnce) {
    LoadManager::LoadPrefab("Prefab/Pool/coin_102", nullptr, {});  // nothing to call

    Answer missing;
    // The extra value must come back unchanged even when the load finds nothing, since a caller
    // may use it to tell requests apart.
    LoadManager::LoadPrefab("Prefab/Pool/none", missing.Callback(), std::string("mine"));
    EXPECT_EQ(missing.calls, 1);
    EXPECT_FALSE(missing.object);
    EXPECT_EQ(std::any_cast<std::string>(missing.data), "mine");

    Answer found;
    // A text file serves as the sound: without a catalog the loader hands over the asset at the
    // path whatever its type.
    Engine::AudioClipLoader::LoadAudioClip("FileData/conf", found.Callback(), 5);
    EXPECT_EQ(found.calls, 1);
    EXPECT_TRUE(found.object);
    EXPECT_EQ(std::any_cast<int>(found.data), 5);

    Answer never;
    // This loader differs from LoadManager: without a catalog it does not call back, although the
    // prefab exists among the built-in resources.
    Engine::PrefabLoader::LoadPrefab("Prefab/Pool/coin_102", never.Callback(), {});
    EXPECT_EQ(never.calls, 0);
}

TEST_F(ResourcesLoadTest, LoadTextureLogsAMissingPathThenCallsBackWithNull) {
    LogCapture capture;
    Answer answer;
    Engine::PrefabLoader::LoadTexture("Texture/none", answer.Callback(), {});
    EXPECT_THAT(capture.Texts(LogLevel::Error), ElementsAre("未找到此IDTexture/none"));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.object);

    Answer async;
    // Despite its name, this call completes before it returns when no catalog is installed, so the
    // count is already 1 on the next line.
    Engine::PrefabLoader::LoadTextureAsync("FileData/conf", async.Callback(), {});
    EXPECT_EQ(async.calls, 1);
    EXPECT_TRUE(async.object);
}

TEST_F(ResourcesLoadTest, PackedPathsLoadFromTheCatalogAndCallBackOnceLater) {
    FakeCatalog catalog;
    // A text asset under the path of a real prefab: comparing pointers later proves that the
    // catalog's object was delivered and not the built-in one.
    auto packedCoin = std::make_shared<platform::TextAsset>("Prefab/Pool/coin_102", "bundle");
    catalog.packed["Prefab/Pool/coin_102"] = packedCoin;
    catalog.packed["Audio/hit"] = nullptr;  // the bundle holds no such asset
    Engine::AssetCatalog::Install(&catalog);

    Answer game, framework, sound;
    LoadManager::LoadPrefab("Prefab/Pool/coin_102", game.Callback(), 1);
    Engine::PrefabLoader::LoadPrefab("Prefab/Pool/coin_102", framework.Callback(), 2);
    Engine::AudioClipLoader::LoadAudioClip("Audio/hit", sound.Callback(), 3);
    LoadManager::LoadPrefab("Prefab/Pool/coin_102", nullptr, {});  // a request without callback
    // Nothing may call back before the catalog completes, and the request without a callback still
    // reaches it, hence four pending loads.
    EXPECT_EQ(game.calls + framework.calls + sound.calls, 0);
    ASSERT_EQ(catalog.pending.size(), 4u);

    catalog.CompleteAll();
    EXPECT_EQ(game.calls, 1);
    EXPECT_EQ(game.object, packedCoin);
    EXPECT_EQ(std::any_cast<int>(game.data), 1);
    EXPECT_EQ(framework.object, packedCoin);
    // The packed path whose asset is null still calls back once, with null and its own value.
    EXPECT_EQ(sound.calls, 1);
    EXPECT_FALSE(sound.object);
    EXPECT_EQ(std::any_cast<int>(sound.data), 3);
}

TEST_F(ResourcesLoadTest, LoadResStartsTheCatalogAndCompletesWhenItReportsBack) {
    // Drops an instance an earlier test may have left, so that both flags start from their initial
    // values.
    LoadResManager::Depose();
    FakeCatalog catalog;
    Engine::AssetCatalog::Install(&catalog);
    LoadResManager& manager = LoadResManager::Instance();
    manager.LoadRes();
    // The order matters: the path prefix is set, here to an empty one, before the catalog file is
    // requested.
    EXPECT_THAT(catalog.calls,
                ElementsAre("InitAssetBundlePath()", "LoadAssetData(AssetsTotal.txt)"));
    EXPECT_TRUE(manager.m_bLoadRes);
    EXPECT_FALSE(manager.m_bComplete);
    // Plays the catalog's answer. Until then the manager counts as started but not complete.
    catalog.catalogDone();
    EXPECT_TRUE(manager.m_bComplete);
    LoadResManager::Depose();

    // The deposed manager is replaced by a new one on the next Instance() call, so the completed
    // state above does not carry over.
    Engine::AssetCatalog::Install(nullptr);  // no catalog: started, never complete
    LoadResManager::Instance().LoadRes();
    EXPECT_TRUE(LoadResManager::Instance().m_bLoadRes);
    EXPECT_FALSE(LoadResManager::Instance().m_bComplete);
    LoadResManager::Depose();
}

TEST_F(ResourcesLoadTest, TestddScattersTwoCoinsPerFrameUnderItsParent) {
    // A fixed seed makes the scattered positions the same on each run.
    platform::Random::Seed(11);
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("diagnostic"));
    platform::Scene& scene = *platform::SceneLoading::Active();
    platform::GameObject& area = scene.CreateObject({.name = "Area"});
    // The host sits under Area because the coins are expected beside it, as children of the host's
    // parent.
    platform::GameObject& host =
        scene.CreateObject({.name = "Host", .parent = &area.GetTransform()});
    host.AddComponent<testdd>();
    platform::FrameLoop loop;
    loop.Tick(0.02f);
    loop.Tick(0.02f);
    ASSERT_EQ(area.GetTransform().ChildCount(), 5);  // the host and four coins
    // Child 0 is the host, so the coins start at 1: two ticks with two coins each fill places 1 to
    // 4.
    for (int i = 1; i < 5; ++i) {
        const platform::Transform& coin = area.GetTransform().GetChild(i);
        EXPECT_EQ(coin.GetGameObject().Name(), "coin");
        // The template's scale is 3, so a scale of 1 shows that it is reset when the coin is
        // placed.
        EXPECT_EQ(coin.LocalScale(), glm::vec3(1));
        // Positions are whole numbers in half-open ranges: x runs from -640 up to 639 and y from
        // -360 up to 359.
        glm::vec3 at = coin.LocalPosition();
        EXPECT_GE(at.x, -640);
        EXPECT_LT(at.x, 640);
        EXPECT_GE(at.y, -360);
        EXPECT_LT(at.y, 360);
        EXPECT_EQ(at.z, 0);
        EXPECT_EQ(at.x, std::floor(at.x));
    }
}

}  // namespace
