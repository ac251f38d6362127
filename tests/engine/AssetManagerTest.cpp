/*
 * Runs the asset manager against real bundle files in a temporary folder and checks what callers
 * receive, what is logged and what is left on disk. The fixture's constructor writes the bundles
 * and a catalog; StartUp then sets the paths and loads that catalog, and a request by type and
 * name turns into a key such as Prefab/gem that finds its record. Some requests are answered
 * inside the call and others need frames to run, so the tests poll with FramesUntil. Records are
 * handed out by reference, so a test can read or change one after its callback.
 */
#include "BundleFixture.h"
#include "platform/resources/Prefab.h"
#include "support/LoopbackHttpServer.h"

using namespace Engine;
using engine_testing::BundleTest;
using platform::LogLevel;

namespace {

std::string Records(const std::string& list) {
    return nlohmann::json(list).dump();  // a section holds its list as a JSON string
}

class AssetManagerTest : public BundleTest {
protected:
    AssetManagerTest() { WriteBundles(resources.Path() / "AssetbundlesWindows"); }

    // Takes the root as a parameter so that a test can lay out the same files again under another
    // resource root.
    void WriteBundles(const std::filesystem::path& root) {
        WriteFile(root / "Prefab/coin.u3d",
                  Packed({.members = {{"coin.prefab", R"({"name": "Coin"})"}},
                          .mainAsset = "coin.prefab",
                          .dependencies = {}}));
        // The gem is scrambled and its catalog record sets m_bEncrypt; the two must agree for the
        // bundle to open.
        WriteFile(root / "Prefab/gem.u3d",
                  Scrambled(Packed({.members = {{"gem.prefab", R"({"name": "Gem"})"}},
                                    .mainAsset = "gem.prefab",
                                    .dependencies = {}})));
        WriteFile(root / "TextData/CSV.u3d", Packed({.members = {{"sounds.csv", "UniqueID\nclick"}},
                                                     .mainAsset = "sounds.csv",
                                                     .dependencies = {}}));
        // The second coin record is there to provoke the duplicate report. No file is written for
        // remote, which comes from a server, nor for huge, which one test creates itself.
        WriteFile(
            root / "Catalog.txt",
            "{\"prefab\": " +
                Records(R"([{"m_strCode": "1", "m_assetType": 2, "m_strAssetPath": "coin"},
                                  {"m_strCode": "1", "m_assetType": 2, "m_strAssetPath": "gem",
                                   "m_bEncrypt": true},
                                  {"m_strCode": "1", "m_assetType": 2, "m_strAssetPath": "coin"},
                                  {"m_strCode": "4", "m_assetType": 2, "m_strAssetPath": "remote",
                                   "m_bUpdateFromHTTP": true},
                                  {"m_strCode": "1", "m_assetType": 2, "m_strAssetPath": "huge",
                                   "m_bEncrypt": true}])") +
                ", \"textdata\": " +
                Records(R"([{"m_strCode": "1", "m_assetType": 3, "m_strAssetPath": "CSV"}])") +
                "}");
    }

    AssetManager& manager() { return AssetManager::Instance(); }
    // The paths must be set before the catalog is asked for, since its name is given relative to
    // the bundle folder. ASSERT_TRUE compiles here because the function returns void; Load returns
    // a pointer and so uses EXPECT_TRUE.
    void StartUp() {
        manager().InitAssetBundlePath();
        bool ready = false;
        manager().LoadAssetData([&] { ready = true; }, "Catalog.txt");
        ASSERT_TRUE(FramesUntil([&] { return ready; }));
    }
    // Runs frames until the callback has delivered the record. The result is null if no answer
    // came, so callers check it before use.
    AssetData* Load(AssetType type, const std::string& name) {
        AssetData* answered = nullptr;
        manager().GetAssetData(type, name, [&](AssetData& record) { answered = &record; });
        EXPECT_TRUE(FramesUntil([&] { return answered != nullptr; })) << name;
        return answered;
    }
};

TEST(AssetManagerKeys, EachTypeHasItsFolderPrefix) {
    // Types without a folder share the bare name as key: a Material x and a Shader x would both be
    // looked up as "x".
    const std::pair<AssetType, std::string> cases[] = {
        {AssetType::Default, "x"},
        {AssetType::Scene, "Scene/x"},
        {AssetType::Prefab, "Prefab/x"},
        {AssetType::TextData, "TextData/x"},
        {AssetType::Texture, "Texture/x"},
        {AssetType::Audio, "Audio/x"},
        {AssetType::MeshObj, "x"},
        {AssetType::Material, "x"},
        {AssetType::Shader, "x"},
        {AssetType::SceneForUpdate, "x"},
        {AssetType::Role, "x"},
    };
    for (const auto& [type, key] : cases)
        EXPECT_EQ(AssetManager::GetAssetDataKey(type, "x"), key) << static_cast<int>(type);
    EXPECT_TRUE(TakesMainAsset(AssetType::Prefab));
    EXPECT_TRUE(TakesMainAsset(AssetType::Texture));
    EXPECT_TRUE(TakesMainAsset(AssetType::Audio));
    EXPECT_FALSE(TakesMainAsset(AssetType::TextData));
    EXPECT_FALSE(TakesMainAsset(AssetType::Scene));
}

TEST_F(AssetManagerTest, StartUpReadsTheCatalogAndItsTablesBundle) {
    StartUp();
    // The log line names the full key, so the same name under another type would not count as a
    // repeat.
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "typed asset catalog lists \"Prefab/coin\" twice; the first record is kept"));
    EXPECT_TRUE(manager().HasDicAssetData("coin", AssetType::Prefab));
    // The table can be read straight after StartUp: the TextData/CSV bundle is already open when
    // the ready callback runs.
    EXPECT_EQ(manager().GetCsvData("sounds.csv"), "UniqueID\nclick");
    EXPECT_EQ(manager().GetCsvData("none.csv"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未找到CSV数据: none.csv"));
    int again = 0;
    // Once the catalog is in, a second load does not run its callback; the three frames give a
    // late call time to show up.
    manager().LoadAssetData([&] { ++again; }, "Catalog.txt");
    Frames(3);
    EXPECT_EQ(again, 0);

    AssetData record;
    record.m_assetType = AssetType::Texture;
    const std::string root = "file://" + resources.Path().string() + "/AssetbundlesWindows/";
    // With an empty asset path the result stops at the bundle folder, with no type folder or
    // extension.
    EXPECT_EQ(manager().GetAssetPath(record), root);
    record.m_strAssetPath = "sky";
    EXPECT_EQ(manager().GetAssetPath(record), root + "Texture/sky.u3d");
    record.m_bUpdateFromHTTP = true;
    EXPECT_EQ(manager().GetAssetPath(record), "AssetbundlesWindows/Texture/sky.u3d");
}

TEST_F(AssetManagerTest, APlainRecordOpensAtOnceAndAScrambledOneIsUnscrambled) {
    StartUp();
    AssetData* answered = nullptr;
    manager().GetAssetData(AssetType::Prefab, "coin",
                           [&](AssetData& record) { answered = &record; });
    ASSERT_TRUE(answered);  // the file is opened inside the call
    EXPECT_EQ(answered->m_loadedStatus, AssetStatus::CanUse);
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::Prefab>(answered->m_mainAsset));
    // TextData is not a type that takes a main asset, so this stays empty although the CSV bundle
    // names sounds.csv as its main one.
    EXPECT_FALSE(manager().m_dicAssetData.at("TextData/CSV")->m_mainAsset);

    AssetData* gem = Load(AssetType::Prefab, "gem");
    ASSERT_TRUE(gem);
    EXPECT_TRUE(gem->m_mainAsset);
    EXPECT_FALSE(
        std::filesystem::exists(AssetDownFileRecord::IndexFile()));  // file:// is not stored

    // The path is taken while the record is loaded, and "1" is the gem's m_strCode in the catalog.
    // Together they find the cached bundle, present before the release and gone after it. The
    // record itself stays in the manager and goes back to NotReady.
    const std::string gemPath = manager().GetAssetPath(*gem);
    EXPECT_TRUE(AssetBundleManager::GetAssetBundle(gemPath, "1"));
    manager().ReleaseAssetMemory(AssetType::Prefab, "gem", true);
    EXPECT_FALSE(AssetBundleManager::GetAssetBundle(gemPath, "1")) << "the bundle cache lets go";
    EXPECT_EQ(gem->m_loadedStatus, AssetStatus::NotReady);
    EXPECT_FALSE(gem->m_assetBundleLoad);
    EXPECT_FALSE(gem->m_mainAsset);
}

TEST_F(AssetManagerTest, ALoadingRecordParksItsCallersUntilRun) {
    StartUp();
    std::vector<int> calls;
    manager().GetAssetData(AssetType::Prefab, "gem", [&](AssetData&) { calls.push_back(1); });
    manager().GetAssetData(AssetType::Prefab, "gem", [&](AssetData&) { calls.push_back(2); });
    // No frame has run yet, so both callbacks are still parked, the one that began the load
    // included. They are later answered in the order they were asked.
    EXPECT_EQ(manager().m_dicCacheLoadingCallBackFunc.at("Prefab/gem").size(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(AssetManagerTest, AServerRecordIsDownloadedOnceAndKeptOnTheDevice) {
    testing_support::LoopbackHttpServer server;
    server.Serve("/AssetbundlesWindows/Prefab/remote.u3d", [&] {
        auto bytes = Packed({.members = {{"remote.prefab", R"({"name": "R"})"}},
                             .mainAsset = "remote.prefab",
                             .dependencies = {}});
        return std::string(bytes.begin(), bytes.end());
    }());
    server.Start();
    StartUp();
    // StartUp set the paths without a server, so they are set again with its address; the catalog
    // loaded in between stays in place.
    manager().InitAssetBundlePath(server.Url("/"));
    AssetData* remote = Load(AssetType::Prefab, "remote");
    ASSERT_TRUE(remote);
    EXPECT_TRUE(remote->m_mainAsset);
    EXPECT_EQ(server.Hits("/AssetbundlesWindows/Prefab/remote.u3d"), 1);
    // On the device the file lies under its key, Prefab/remote.u3d, without the
    // AssetbundlesWindows folder of the address. The cache entry below is looked up by path and by
    // m_strCode, here "4".
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Prefab/remote.u3d"));
    EXPECT_TRUE(AssetDownFileRecord::Instance().HasCache(manager().GetAssetPath(*remote), "4"));

    // A failed download still answers, without a bundle.
    remote->m_loadedStatus = AssetStatus::NotReady;
    remote->m_strCode = "5";
    remote->m_strAssetPath = "gone";
    AssetData* gone = nullptr;
    // Changing the path field does not move the record in the map, so it is still found under its
    // old key while the download asks for Prefab/gone.u3d, which the server does not serve.
    // NotReady makes the manager load again instead of answering with what it has. The main asset
    // from the first load must be cleared by the failed one.
    manager().GetAssetData("Prefab/remote", [&](AssetData& record) { gone = &record; });
    ASSERT_TRUE(FramesUntil([&] { return gone != nullptr; }));
    EXPECT_FALSE(gone->m_assetBundleLoad);
    EXPECT_FALSE(gone->m_mainAsset);
}

TEST_F(AssetManagerTest, AStreamRootWithWideCharactersReadsBundlesIntoMemory) {
    const std::filesystem::path wide = resources.Path() / "资源";
    WriteBundles(wide / "AssetbundlesWindows");
    // The root has to change before StartUp, so that the catalog and the bundles are both read
    // below the folder with wide characters.
    platform::SetResourceRoot(wide);
    StartUp();
    std::vector<int> answers;
    manager().GetAssetData(AssetType::Prefab, "gem", [&](AssetData&) { answers.push_back(1); });
    manager().GetAssetData(AssetType::Prefab, "gem", [&](AssetData&) { answers.push_back(2); });
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    // Both answers are in by now; the extra frames would reveal a callback that is run twice.
    Frames(3);
    EXPECT_EQ(answers, (std::vector<int>{1, 2})) << "the second waits for the first's read";
    AssetData* gem = Load(AssetType::Prefab, "gem");
    ASSERT_TRUE(gem);
    EXPECT_TRUE(gem->m_mainAsset);

    // Past 1 GiB a bundle is not read into memory (a sparse file: it takes no disk).
    const std::filesystem::path huge = wide / "AssetbundlesWindows/Prefab/huge.u3d";
    std::ofstream(huge).close();
    // One byte over the bound: 1073741824 + 1. The cast makes the shift and the sum happen in the
    // wide file-size type.
    std::filesystem::resize_file(huge, (std::uintmax_t(1) << 30) + 1);
    int calls = 0;
    manager().GetAssetData(AssetType::Prefab, "huge", [&](AssetData&) { ++calls; });
    Frames(3);
    // Unlike a failed download, a bundle refused for its size does not answer its caller; the
    // error in the log is the sign of it.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "资源不存在, assetPath = " + huge.string()));
}

TEST_F(AssetManagerTest, AServerRecordWithoutAServerIsReportedAndAnsweredWithoutABundle) {
    StartUp();
    AssetData* remote = Load(AssetType::Prefab, "remote");
    ASSERT_TRUE(remote);
    EXPECT_FALSE(remote->m_assetBundleLoad);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "WWW加载路径错误，strAssetPath = : AssetbundlesWindows/Prefab/remote.u3d"));
}

TEST_F(AssetManagerTest, UnknownKeysAndBadCatalogsAreReported) {
    // The paths are set but no catalog is loaded, so each lookup below misses.
    manager().InitAssetBundlePath();
    int calls = 0;
    manager().GetAssetData(AssetType::Prefab, "none", [&](AssetData&) { ++calls; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetTotal里未找到此资源:Prefab/none"));
    // An unknown key counts as usable here and leaves a warning, whereas GetAssetDataCanUse
    // returns nothing for the same key.
    EXPECT_TRUE(manager().CheckAssetDataCanUse(AssetType::Audio, "none"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no find key:Audio/none"));
    EXPECT_FALSE(manager().GetAssetDataCanUse(AssetType::Audio, "none"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no get assetdata:Audio/none"));
    EXPECT_EQ(manager().GetCsvData("x.csv"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "加载CSV数据error!!! : TextData/CSV"));
    EXPECT_EQ(calls, 0);

    struct Case {
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {"", "load json data error! : "},
        {"{", "typed asset catalog refused (not valid JSON); it stays empty"},
        {R"({"prefab": [1]})",
         "typed asset catalog refused (\"prefab\" must be a string holding a JSON list); it stays "
         "empty"},
        {"{\"prefab\": " + Records(R"([{"m_assetType": 99}])") + "}",
         "typed asset catalog refused (a record of \"prefab\" has a member of the wrong type); it "
         "stays empty"},
    };
    for (const Case& c : cases) {
        // A manager that has its catalog ignores a further load, so each case starts from a fresh
        // one, which needs its paths set again.
        AssetManager::Depose();
        WriteFile(resources.Path() / "AssetbundlesWindows/Bad.txt", c.text);
        manager().InitAssetBundlePath();
        manager().LoadAssetData({}, "Bad.txt");
        // No callback is passed, so the flag is polled instead. It is set for a refused catalog
        // too, which means it tells that loading has ended and not that records exist.
        ASSERT_TRUE(FramesUntil([&] { return manager().m_bDataInit; })) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line)) << c.text;
        EXPECT_TRUE(manager().m_dicAssetData.empty()) << c.text;
    }
}

}  // namespace

namespace {

TEST(AssetCatalog, AnAssetTypeFromDefaultToRoleIsTakenAndOthersRefuseTheCatalog) {
    struct Case {
        long long type;
        bool taken;
    };
    // The cases sit on both sides of each end of the range: 0 and 10 are taken, -1 and 11 are
    // refused.
    for (Case c : {Case{-1, false}, Case{0, true}, Case{10, true}, Case{11, false}}) {
        // For 10 the section's string holds [{"m_strAssetPath": "coin", "m_assetType": 10}],
        // quoted and escaped by Records.
        std::string text = "{\"prefab\": " +
                           Records(R"([{"m_strAssetPath": "coin", "m_assetType": )" +
                                   std::to_string(c.type) + "}]") +
                           "}";
        std::vector<std::string> repeated;
        auto catalog = ParseAssetDataCatalog(text, repeated);
        EXPECT_EQ(catalog.Ok(), c.taken) << c.type;
        if (catalog.Ok()) {
            ASSERT_EQ(catalog.Value().size(), 1u) << c.type;
            EXPECT_EQ(catalog.Value().begin()->second->m_assetType, static_cast<AssetType>(c.type));
        }
    }
}

}  // namespace

namespace {

TEST_F(AssetManagerTest, TheConfigurationFileIsThreeFoldersAboveTheBundles) {
    // The bundle folder is then a/b/AssetbundlesWindows. Three steps up pass a/b and a and end at
    // the temporary folder, where Config.txt is written.
    platform::SetResourceRoot(resources.Path() / "a" / "b");
    WriteFile(resources.Path() / "Config.txt", std::string_view("config text"));
    manager().InitAssetBundlePath();
    std::string read;
    bool done = false;
    manager().LoadConfigData([&](const std::string& text) {
        read = text;
        done = true;
    });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    EXPECT_EQ(read, "config text");
}

}  // namespace
