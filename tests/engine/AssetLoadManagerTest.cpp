/*
 * Loads assets by name through a catalog that maps each name to a bundle, with a manifest that
 * tells which other bundles must be open first. Start-up sets the folder paths and reads the
 * manifest, then reads the catalog and the configuration bundle, and only then can assets be
 * requested. Each bundle has one record that goes from downloading to usable, and requests made in
 * between wait on a shared callback list. The tests build a small bundle folder on disk and step
 * frames until the callbacks arrive. The manager is a singleton, so its tables, paths and flags
 * are shared by everything a test does.
 */
#include "BundleFixture.h"
#include "engine/catalog/BundleFolders.h"
#include "engine/loading/LoadManager.h"
#include "engine/loading/LoadResManager.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TextAsset.h"
#include "support/LoopbackHttpServer.h"

using namespace Engine;
using engine_testing::BundleTest;
using platform::LogLevel;
using ::testing::ElementsAre;

namespace {

// The coin is listed twice to show which entry wins, and the winner's bundle path has a capital
// letter that the loader lowers. Names carry no extension because it stands in a field of its own.
// The "lost" entry leads to a file that is no bundle.
const std::string kCatalog = R"({
  "m_bEncrypt": false,
  "m_assetBaseData": [
    {"m_strAssetName": "Assets/AssetBundle/Prefab/Pool/coin_102", "m_strAssetPath": "Prefab/Coins.u3d",
     "m_assetExtension": ".prefab"},
    {"m_strAssetName": "Assets/AssetBundle/Prefab/Pool/gem", "m_strAssetPath": "prefab/gems.u3d",
     "m_assetExtension": ".prefab"},
    {"m_strAssetName": "Assets/AssetBundle/Prefab/Pool/coin_102", "m_strAssetPath": "prefab/gems.u3d",
     "m_assetExtension": ".prefab"},
    {"m_strAssetName": "Assets/AssetBundle/Prefab/Pool/lost", "m_strAssetPath": "prefab/lost.u3d",
     "m_assetExtension": ".prefab"}
  ]})";

// The platform folder of the desktop: coins and gems share the art bundle, which needs the shader
// bundle; the configuration bundle holds one table.
class AssetLoadManagerTest : public BundleTest {
protected:
    // The folder member has its initializer run before this body, so the path is ready to use
    // here.
    AssetLoadManagerTest() { WriteFolder(folder, false); }

    // Writes a complete bundle folder, and may be called again on the same root to replace it.
    void WriteFolder(const std::filesystem::path& root, bool scrambled) {
        // Only bundles written through this helper are scrambled; the broken file, the manifest
        // and the catalog stay plain either way.
        auto write = [&](const std::string& name, const platform::BundleDef& def) {
            auto bytes = Packed(def);
            WriteFile(root / name, scrambled ? Scrambled(bytes) : bytes);
        };
        write(
            "prefab/coins.u3d",
            {.members = {{"Assets/AssetBundle/Prefab/Pool/coin_102.prefab", R"({"name": "Coin"})"}},
             .mainAsset = "",
             .dependencies = {"shared/art.u3d"}});
        write("prefab/gems.u3d",
              {.members = {{"Assets/AssetBundle/Prefab/Pool/gem.prefab", R"({"name": "Gem"})"}},
               .mainAsset = "",
               .dependencies = {"shared/art.u3d"}});
        write("shared/art.u3d", {.members = {{"shine.txt", "shiny"}},
                                 .mainAsset = "",
                                 .dependencies = {"shared/shaders.u3d"}});
        write("shared/shaders.u3d",
              {.members = {{"lit.txt", "lit"}}, .mainAsset = "", .dependencies = {}});
        write("textdata/csv.u3d",
              {.members = {{"audio.csv", "UniqueID,ResourcePath\nclick,Audio/click"}},
               .mainAsset = "",
               .dependencies = {}});
        WriteFile(root / "prefab/lost.u3d", std::string_view("not a zip"));
        // The manifest lists direct dependencies only. Coins names the art bundle, and the shader
        // bundle is reached through the entry of art, so the loader has to follow the chain.
        WriteFile(root / "AssetbundlesWindow",
                  platform::PackManifestBundle({{"prefab/coins.u3d", {"shared/art.u3d"}},
                                                {"prefab/gems.u3d", {"shared/art.u3d"}},
                                                {"shared/art.u3d", {"shared/shaders.u3d"}}})
                      .Value());
        WriteFile(root / "AssetsTotal.txt", kCatalog);
    }

    AssetLoadManager& manager() { return AssetLoadManager::Instance(); }
    // Starts up and waits until the configuration bundle is loaded.
    void StartUp() {
        // The paths and the manifest come first, since loading the catalog and the configuration
        // bundle depends on them.
        manager().InitAssetBundlePath();
        bool ready = false;
        manager().LoadAssetData([&] { ready = true; }, "AssetsTotal.txt");
        ASSERT_TRUE(FramesUntil([&] { return ready; }));
    }
    // Gives null for a bundle that was never requested. The record belongs to the manager's table
    // and must not be kept beyond it.
    AssetLoadData* RecordOf(const std::string& bundle) {
        auto found = manager().m_dicLoadAssetData.find(bundle);
        return found == manager().m_dicLoadAssetData.end() ? nullptr : found->second.get();
    }

    // Lies under the resource folder of the base fixture, which is already constructed when this
    // is initialized.
    std::filesystem::path folder = resources.Path() / "AssetbundlesWindow";
};

TEST_F(AssetLoadManagerTest, StartUpReadsTheCatalogOnceAndKeepsTheConfigurationBundle) {
    EXPECT_FALSE(manager().HasDicAssetData("Prefab/Pool/coin_102"));
    StartUp();
    EXPECT_TRUE(manager().m_bDataInit);
    EXPECT_EQ(manager().m_localAssetBundlePath,
              "file://" + resources.Path().string() + "/AssetbundlesWindow/");
    // Callers leave out the "Assets/AssetBundle/" prefix under which the table holds its keys. The
    // lookup respects case, unlike bundle paths, which are lowered.
    EXPECT_TRUE(manager().HasDicAssetData("Prefab/Pool/coin_102"));
    EXPECT_FALSE(manager().HasDicAssetData("prefab/pool/coin_102"));
    // The parsed list is let go once its entries are in the table, so later code has to use the
    // table.
    EXPECT_FALSE(manager().m_assetImportData.m_assetBaseData);
    // Of two entries with one key the first wins.
    EXPECT_EQ(
        manager().m_dicAssetBaseData.at("Assets/AssetBundle/Prefab/Pool/coin_102").m_strAssetPath,
        "Prefab/Coins.u3d");
    EXPECT_EQ(manager().GetCsvData("audio.csv"), "UniqueID,ResourcePath\nclick,Audio/click");
    // An unknown table yields an empty string and an error in the log, so a caller cannot tell it
    // from an empty file by the result alone.
    EXPECT_EQ(manager().GetFileData("missing.csv"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未找到CSV数据: missing.csv"));

    int again = 0;
    // A second start-up call does nothing, and its callback is not invoked either; code that waits
    // for it would wait in vain.
    manager().LoadAssetData([&] { ++again; }, "AssetsTotal.txt");
    Frames(5);
    EXPECT_EQ(again, 0);
}

// Follows one prefab from the catalog through its bundle and both levels of dependencies, then
// asks for it again.
TEST_F(AssetLoadManagerTest, ThePackedPathLoadsThroughTheCatalogFirstLoaderWithItsDependencies) {
    StartUp();
    std::shared_ptr<platform::Asset> loaded;
    int calls = 0;
    LoadManager::LoadPrefab("Prefab/Pool/coin_102",
                            [&](std::shared_ptr<platform::Asset> asset, std::any) {
                                loaded = std::move(asset);
                                ++calls;
                            },
                            {});
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }));
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::Prefab>(loaded));
    // The asset goes by its catalog name, without the ".prefab" under which it is stored in the
    // bundle.
    EXPECT_EQ(loaded->Path(), "Assets/AssetBundle/Prefab/Pool/coin_102");
    // Dependencies stay open, the bundle itself is released once the asset is out.
    for (const char* dependency : {"shared/art.u3d", "shared/shaders.u3d"}) {
        ASSERT_TRUE(RecordOf(dependency)) << dependency;
        EXPECT_EQ(RecordOf(dependency)->m_loadedStatus, AssetStatus::CanUse);
        EXPECT_TRUE(RecordOf(dependency)->m_assetBundle);
    }
    AssetLoadData* coins = RecordOf("prefab/coins.u3d");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->m_loadedStatus, AssetStatus::CanUse);
    // The status alone does not say that a bundle is open: here the record is usable because it
    // holds the asset, although the bundle is gone.
    EXPECT_FALSE(coins->m_assetBundle);

    // A ready record answers inside the call.
    AssetLoadData* answered = nullptr;
    // No frame runs between this call and the check, so a callback may come before the call
    // returns. Callers must have their state ready beforehand.
    manager().LoadAssetObject("Prefab/Pool/coin_102",
                              [&](AssetLoadData& record) { answered = &record; });
    EXPECT_EQ(answered, coins);
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetLoadManagerTest, ScrambledBundlesAreUnscrambledWhenTheCatalogSaysSo) {
    WriteFolder(folder, true);
    std::string catalog = kCatalog;
    // The first "false" in the catalog is the value of m_bEncrypt, so this turns on unscrambling
    // and changes nothing else.
    catalog.replace(catalog.find("false"), 5, "true");
    WriteFile(folder / "AssetsTotal.txt", catalog);
    // Start-up already reads the scrambled configuration bundle, so the flag must have taken
    // effect before the first bundle is opened.
    StartUp();
    EXPECT_EQ(manager().GetCsvData("audio.csv"), "UniqueID,ResourcePath\nclick,Audio/click");
}

// Two prefabs from different bundles are requested in the same frame, and both need art, which in
// turn needs the shaders.
TEST_F(AssetLoadManagerTest, ASharedDependencyIsFetchedOnceWhileTheOtherRequestWaitsForIt) {
    testing_support::LoopbackHttpServer server;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Each file is offered under its path relative to the folder, so the server mirrors the
        // layout the loader expects.
        server.Serve("/" + entry.path().lexically_relative(folder).generic_string(), bytes);
    }
    server.Start();
    StartUp();
    // Start-up still read from disk; from here on, bundle requests go to the server, where hits
    // can be counted.
    manager().m_localAssetBundlePath = server.Url("/");

    std::vector<std::string> done;
    manager().LoadAssetObject("Prefab/Pool/coin_102",
                              [&](AssetLoadData& r) { done.push_back(r.m_strAssetPath); });
    manager().LoadAssetObject("Prefab/Pool/gem",
                              [&](AssetLoadData& r) { done.push_back(r.m_strAssetPath); });
    ASSERT_TRUE(FramesUntil([&] { return done.size() == 2; }));
    // Which of the two finishes first is not promised, so the order is left open.
    EXPECT_THAT(done, ::testing::UnorderedElementsAre("prefab/coins.u3d", "prefab/gems.u3d"));
    EXPECT_EQ(server.Hits("/shared/art.u3d"), 1);
    EXPECT_EQ(server.Hits("/shared/shaders.u3d"), 1);
}

TEST_F(AssetLoadManagerTest, ARequestForALoadingBundleIsParkedUntilRun) {
    StartUp();
    bool coins = false;
    // With art and shaders loaded beforehand, the gems request below waits for nothing but its own
    // bundle.
    manager().LoadAssetObject("Prefab/Pool/coin_102", [&](AssetLoadData&) { coins = true; });
    ASSERT_TRUE(FramesUntil([&] { return coins; }));  // the shared dependencies are ready now

    std::vector<int> calls;
    // The extension is left out here; the record and the callback list use the completed path
    // "prefab/gems.u3d".
    manager().LoadAssetbundle("prefab/gems", [&](AssetLoadData&) { calls.push_back(1); });
    AssetLoadData* gems = RecordOf("prefab/gems.u3d");
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->m_loadedStatus, AssetStatus::Downloading);
    manager().LoadAssetbundle("prefab/gems", [&](AssetLoadData&) { calls.push_back(2); });
    // The request that started the load is in the list as well, not just the one that came later.
    EXPECT_EQ(manager().m_dicCacheLoadingCallBackFunc.at("prefab/gems.u3d").size(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return calls.size() == 2; }));
    // Callbacks run in the order of the requests, and the list entry is removed afterwards.
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_TRUE(gems->m_assetBundle);  // loaded without an asset: kept open
    EXPECT_TRUE(manager().m_dicCacheLoadingCallBackFunc.empty());
}

TEST_F(AssetLoadManagerTest, WhatCannotBeReadIsLoggedAndNeverCalledBack) {
    StartUp();
    int calls = 0;
    auto count = [&](AssetLoadData&) { ++calls; };
    manager().LoadAssetObject("Prefab/Pool/none", count);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "AssetTotal里未找到此资源:Assets/AssetBundle/Prefab/Pool/none"));
    // The catalog knows this asset, but its bundle cannot be opened. The record stays in the
    // downloading state and the callback stays silent, so callers get no sign of failure apart
    // from the log.
    manager().LoadAssetObject("Prefab/Pool/lost", count);
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RecordOf("prefab/lost.u3d")->m_loadedStatus, AssetStatus::Downloading);

    // Switches from URL requests to direct file reads, where a missing file is reported within the
    // call itself.
    manager().m_useFileReads = true;
    manager().LoadAssetbundle("prefab/absent", count);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "资源不存在, assetPath = " + folder.string() + "/prefab/absent.u3d"));
    // Past 1 GiB a bundle file is not read (a sparse file: it takes no disk).
    std::ofstream(folder / "prefab/huge.u3d").close();
    // One byte past the limit of 1073741824. The message is the same as for a missing file, so the
    // log does not tell the two apart.
    std::filesystem::resize_file(folder / "prefab/huge.u3d", (std::uintmax_t(1) << 30) + 1);
    manager().LoadAssetbundle("prefab/huge", count);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "资源不存在, assetPath = " + folder.string() + "/prefab/huge.u3d"));
    manager().m_useFileReads = false;
    manager().LoadAssetbundle("prefab/absent-too", count);
    // A URL read fails only after the request has run, so a few frames must pass before the error
    // appears.
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ::testing::Contains("error: Couldn't open file " + folder.string() +
                                    "/prefab/absent-too.u3d"));
}

TEST_F(AssetLoadManagerTest, AMissingManifestOrCatalogIsReported) {
    // Removed before the paths are set up, because that is when the manifest is read.
    std::filesystem::remove(folder / "AssetbundlesWindow");
    manager().InitAssetBundlePath();
    EXPECT_FALSE(manager().AssetBundleManifest());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "加载出错！AssetbundlesWindow 文件丢失" +
                                                  folder.string() + "/Assetbundle"));

    WriteFile(folder / "AssetsTotal.txt", std::string_view("{not json"));
    // Without a valid catalog the ready callback never comes and the manager does not count as
    // initialized.
    int ready = 0;
    manager().LoadAssetData([&] { ++ready; }, "AssetsTotal.txt");
    Frames(10);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(manager().m_bDataInit);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "asset catalog refused (not valid JSON); no asset is packed"));
    // With the configuration bundle not loaded, the answer is empty as for an unknown table, but
    // the message names the bundle and not the table.
    EXPECT_EQ(manager().GetCsvData("audio.csv"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "加载CSV数据error!!! : textdata/csv.u3d"));
}

// A bundle path is lowered and gets ".u3d" unless that text already occurs in it. Occurring in the
// middle is enough, so "UI/Main.u3d.bak" is only lowered.
TEST(AssetLoadManagerPaths, BundlePathsAndPlatformFolders) {
    EXPECT_EQ(AssetLoadManager::GetAssetPath("textdata/csv"), "textdata/csv.u3d");
    EXPECT_EQ(AssetLoadManager::GetAssetPath("UI/Main.u3d.bak"), "ui/main.u3d.bak");
    EXPECT_EQ(AssetLoadManager::GetAssetPath("Prefab/Coins"), "prefab/coins.u3d");

    struct Case {
        PlayerPlatform platform;
        BundleFolders roots;
    };
    const Case cases[] = {
        {PlayerPlatform::IPhone,
         {"cdn/AssetbundlesIOS/", "file:///app/Data/Raw/AssetbundlesIOS/",
          "/app/Data/Raw/AssetbundlesIOS/"}},
        {PlayerPlatform::Android,
         {"cdn/AssetbundlesAndroid/", "jar:file:///base.apk!/assets/AssetbundlesAndroid/",
          "/base.apk!assets/AssetbundlesAndroid/"}},
        {PlayerPlatform::Other,
         {"cdn/AssetbundlesWindow/", "file:///app/Data/Raw/AssetbundlesWindow/",
          "/app/Data/Raw/AssetbundlesWindow/"}},
    };
    for (const Case& c : cases) {
        std::string streaming = c.platform == PlayerPlatform::Android
                                    ? "jar:file:///base.apk!/assets"
                                    : "/app/Data/Raw";
        BundleFolders roots = CatalogFolders(c.platform, "cdn/", streaming);
        EXPECT_EQ(roots.assetBundlePath, c.roots.assetBundlePath);
        EXPECT_EQ(roots.localAssetBundlePath, c.roots.localAssetBundlePath);
        EXPECT_EQ(roots.localAssetFromFilePath, c.roots.localAssetFromFilePath);
    }
}

TEST(AssetLoadManagerPaths, ThePackageFileIsTheStreamingAssetsPathsJarFile) {
    EXPECT_EQ(PackageFile("jar:file:///data/app/game/base.apk!/assets"), "/data/app/game/base.apk");
    EXPECT_EQ(PackageFile("/data/app/game/base.apk"), "/data/app/game/base.apk");
}

TEST_F(AssetLoadManagerTest, LoadResFillsTheCatalogAndCompletes) {
    // Starts from a new instance, so m_bComplete cannot still be set from an earlier run.
    LoadResManager::Depose();
    LoadResManager::Instance().LoadRes();
    ASSERT_TRUE(FramesUntil([] { return LoadResManager::Instance().m_bComplete; }));
    // The loader fills the same AssetLoadManager that the other tests use directly, so completion
    // means that assets can be looked up there.
    EXPECT_TRUE(manager().HasDicAssetData("Prefab/Pool/gem"));
    LoadResManager::Depose();
}

}  // namespace
