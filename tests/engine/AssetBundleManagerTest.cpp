/*
 * Runs bundle downloads against a local HTTP server and checks what ends up in memory, on disk and
 * in the download index. Bundles are kept under two schemes: one keyed by URL plus code, whose
 * HTTP downloads may be stored on the device, and one keyed by name, whose address is built from
 * WEB_SERVER_URL. Downloads are coroutines, so a test starts one and then steps frames until it
 * ends. The bundle tables and the index are static and shared, so they must be reset to act out a
 * new process, and WEB_SERVER_URL must be cleared by each test that sets it.
 */
#include "BundleFixture.h"
#include "engine/loading/MonoManager.h"
#include "platform/resources/TextAsset.h"
#include "support/LoopbackHttpServer.h"

#include <regex>

using namespace Engine;
using engine_testing::BundleTest;
using platform::LogLevel;
using ::testing::StartsWith;

namespace {

// Serves the same small bundle at several addresses, plain, scrambled and under an odd name,
// together with one body that is no bundle. Tests tell a fetch from a cached answer by the number
// of recorded queries or by the server's hit count.
class AssetBundleManagerTest : public BundleTest {
protected:
    AssetBundleManagerTest() {
        coins = Packed(
            {.members = {{"coin.txt", "gold"}}, .mainAsset = "coin.txt", .dependencies = {}});
        // The bytes are captured by value because the handler answers requests long after the
        // constructor has returned.
        auto serve = [this](const std::string& path, std::vector<std::uint8_t> bytes) {
            server.Routes().Get(
                path, [this, bytes](const httplib::Request& request, httplib::Response& response) {
                    {
                        // Requests are handled on the server's own threads, so the list is guarded
                        // while it is written; the tests look at it once their download is over.
                        std::lock_guard lock(mutex);
                        queries.push_back(request.get_param_value("random"));
                    }
                    response.set_content(std::string(bytes.begin(), bytes.end()),
                                         "application/octet-stream");
                });
        };
        serve("/bundles/coins.u3d", coins);
        serve("/bundles/scrambled.u3d", Scrambled(coins));
        // The request succeeds but the content is not a zip archive, so the failure comes from
        // opening the bundle and not from HTTP.
        serve("/bundles/broken.u3d", {'n', 'o', 'p', 'e'});
        serve("/AssetBundle/coins.u3d", coins);
        serve("/x/C:odd.u3d", coins);
        // Started only when the routes are in place.
        server.Start();
        WriteFile(resources.Path() / "local/coins.u3d", coins);
    }

    // Runs the download to its end; the frames of 0.02 s it took.
    int Run(platform::Task download) {
        bool done = false;
        // The lambda captures nothing and takes what it needs as parameters. Parameters live in
        // the coroutine's frame, whereas captures would vanish with the temporary lambda while the
        // coroutine is still suspended.
        MonoManager::Instance()->StartCoroutine(
            [](platform::Task inner, bool& flag) -> platform::Task {
                co_await std::move(inner);
                flag = true;
            }(std::move(download), done));
        int frames = 0;
        // The condition is evaluated as frames go by; the comma expression counts a round and
        // yields false, and once done is set the count is no longer touched.
        EXPECT_TRUE(FramesUntil([&] { return done || (++frames, false); }));
        return frames;
    }
    int Download(const std::string& url, const std::string& code, bool encrypted = false) {
        return Run(AssetBundleManager::DownloadAssetBundle(url, code, encrypted));
    }
    // A file that does not exist reads as an empty string, so a comparison fails cleanly instead
    // of stopping the test.
    std::string Stored(const std::string& relative) {
        std::ifstream in(data.Path() / relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // A null bundle or an absent asset also gives an empty string, so one comparison with "gold"
    // proves that the bundle opened and its content is intact.
    std::string Gold(const std::shared_ptr<platform::AssetBundle>& bundle) {
        auto coin = bundle ? bundle->LoadAsset<platform::TextAsset>("coin.txt") : nullptr;
        return coin ? coin->Text() : "";
    }
    // Starts again as a new process would: empty tables, the index read from its file.
    void Restart() {
        // The files under the data path and the recorded queries survive this, so any further
        // query stands for a real new fetch.
        AssetBundleManager::Reset();
        AssetDownFileRecord::Depose();
    }

    std::vector<std::uint8_t> coins;
    testing_support::LoopbackHttpServer server;
    std::mutex mutex;
    // The value of the "random" parameter of each request to the routes above, in order of
    // arrival; its size is the number of fetches.
    std::vector<std::string> queries;
};

// The record name is the last folder and the file name of the URL, and the save path is that name
// under the data path. Both calls must agree, on the error text too.
TEST_F(AssetBundleManagerTest, TheLastTwoSegmentsNameTheRecordAndTheSavePath) {
    struct Case {
        std::string url;
        std::string record;  // empty: refused
    };
    // Refused are a parent folder in either place, an empty file name, a single segment, and a
    // colon, backslash or zero byte in a segment. The explicit length of 29 keeps the text after
    // the embedded zero, which a plain literal would cut off.
    const Case cases[] = {
        {"http://cdn.test/game/bundles/coins.u3d", "bundles/coins.u3d"},
        {"bundles/coins.u3d", "bundles/coins.u3d"},
        {"http://cdn.test/../coins.u3d", ""},
        {"http://cdn.test/bundles/", ""},
        {"http://cdn.test/bundles/..", ""},
        {"coins.u3d", ""},
        {"http://cdn.test/C:/coins.u3d", ""},
        {"http://cdn.test/a\\b/coins.u3d", ""},
        {std::string("http://cdn.test/a\0b/coins.u3d", 29), ""},
    };
    for (const Case& c : cases) {
        auto record = AssetDownFileRecord::getRecordName(c.url);
        EXPECT_EQ(record.Ok() ? record.Value() : "", c.record) << c.url;
        auto path = AssetDownFileRecord::GetCacheDataSavePath(c.url);
        if (c.record.empty()) {
            EXPECT_FALSE(path.Ok()) << c.url;
            EXPECT_THAT(record.Error(),
                        ::testing::HasSubstr("are not a plain folder and file name"));
            EXPECT_EQ(path.Error(), record.Error());
        } else {
            ASSERT_TRUE(path.Ok()) << path.Error();
            EXPECT_EQ(path.Value(), data.Path() / c.record) << c.url;
            // Asking for the path also creates its folder, so a caller can write the file straight
            // away.
            EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "bundles")) << c.url;
        }
    }
}

TEST_F(AssetBundleManagerTest, AnHttpDownloadIsStoredAndTheNextRunReadsTheStoredCopy) {
    const std::string url = server.Url("/bundles/coins.u3d");
    Download(url, "v1");
    EXPECT_EQ(Gold(AssetBundleManager::GetAssetBundle(url, "v1")), "gold");
    ASSERT_EQ(queries.size(), 1u);
    // The parameter is zero or a decimal fraction below one.
    EXPECT_TRUE(std::regex_match(queries[0], std::regex(R"(0(\.\d+)?)"))) << queries[0];
    EXPECT_EQ(Stored("bundles/coins.u3d"), std::string(coins.begin(), coins.end()));
    // The index is compact JSON with the code ahead of the name, and the comparison is exact, so a
    // change of field order or spacing shows up here.
    EXPECT_EQ(Stored("_Cachedata.txt"), R"([{"m_strCode":"v1","m_strName":"bundles/coins.u3d"}])");
    EXPECT_EQ(AssetBundleManager::GetDownloadProgress(url, "v1"), 1.0f);

    Restart();
    int frames = Download(url, "v1");
    EXPECT_EQ(queries.size(), 1u);  // read from the stored copy
    // The stored copy's read is looked at every half second.
    EXPECT_GE(frames, 25);
    EXPECT_LT(frames, 30);
    EXPECT_EQ(Gold(AssetBundleManager::GetAssetBundle(url, "v1")), "gold");

    // A new code deletes the stored copy, downloads again and lists only the new code.
    Restart();
    // The name matches the indexed record but the code does not, so the record counts as stale and
    // its bundle is fetched anew.
    Download(url, "v2");
    EXPECT_EQ(queries.size(), 2u);
    EXPECT_EQ(Stored("_Cachedata.txt"), R"([{"m_strCode":"v2","m_strName":"bundles/coins.u3d"}])");
    EXPECT_TRUE(AssetDownFileRecord::Instance().HasCache(url, "v2"));
    EXPECT_FALSE(AssetDownFileRecord::Instance().HasCache(url, "v1"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "bundles/coins.u3d"));
}

// The first request enters its key before the second one starts. The second finds the key taken
// and waits for the same bundle, so one fetch serves both.
TEST_F(AssetBundleManagerTest, TwoRequestsForOneKeyFetchOnce) {
    const std::string url = server.Url("/bundles/coins.u3d");
    bool second = false;
    MonoManager::Instance()->StartCoroutine(
        AssetBundleManager::DownloadAssetBundle(url, "v1", false));
    MonoManager::Instance()->StartCoroutine([](std::string u, bool& flag) -> platform::Task {
        co_await AssetBundleManager::DownloadAssetBundle(u, "v1", false);
        flag = true;
    }(url, second));
    ASSERT_TRUE(
        FramesUntil([&] { return AssetBundleManager::GetAssetBundle(url, "v1") != nullptr; }));
    // The waiting request is finished by the time the bundle can be had, not some frames later.
    EXPECT_TRUE(second);
    EXPECT_EQ(queries.size(), 1u);
    Download(url, "v2");  // another code is another key
    EXPECT_EQ(queries.size(), 2u);
}

// The named scheme shares running requests in the same way, here with a name and a version number
// in place of URL and code.
TEST_F(AssetBundleManagerTest, TwoRequestsForOneNamedBundleFetchOnce) {
    // The name is appended to this address behind "/AssetBundle/". It is static, so it is emptied
    // again at the end.
    AssetBundleManager::WEB_SERVER_URL = server.Url("");
    bool second = false;
    MonoManager::Instance()->StartCoroutine(
        AssetBundleManager::DownloadAssetBundle("coins.u3d", 3));
    MonoManager::Instance()->StartCoroutine([](bool& flag) -> platform::Task {
        co_await AssetBundleManager::DownloadAssetBundle("coins.u3d", 3);
        flag = true;
    }(second));
    ASSERT_TRUE(FramesUntil([&] { return second; }));
    EXPECT_TRUE(AssetBundleManager::GetAssetBundle("coins.u3d"));
    EXPECT_EQ(server.Hits("/AssetBundle/coins.u3d"), 1);
    AssetBundleManager::WEB_SERVER_URL.clear();
}

// A file URL already points at local data, so neither a copy nor an index entry is made.
TEST_F(AssetBundleManagerTest, AFileUrlIsReadAsItIsAndNeverStored) {
    const std::string url = "file://" + (resources.Path() / "local/coins.u3d").string();
    Download(url, "v1");
    EXPECT_EQ(Gold(AssetBundleManager::GetAssetBundle(url, "v1")), "gold");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "local/coins.u3d"));
    EXPECT_FALSE(std::filesystem::exists(AssetDownFileRecord::IndexFile()));
}

TEST_F(AssetBundleManagerTest, ScrambledBrokenAndMissingBundles) {
    // The last argument asks for unscrambling; the record and the key are built as for a plain
    // bundle.
    Download(server.Url("/bundles/scrambled.u3d"), "v1", true);
    EXPECT_EQ(Gold(AssetBundleManager::GetAssetBundle(server.Url("/bundles/scrambled.u3d"), "v1")),
              "gold");

    Download(server.Url("/bundles/broken.u3d"), "v1");
    EXPECT_FALSE(AssetBundleManager::GetAssetBundle(server.Url("/bundles/broken.u3d"), "v1"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "cannot open bundle: not a bundle: Not a zip archive"));
    // Content that does not open as a bundle leaves no file behind, so a later run cannot pick it
    // up from disk.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "bundles/broken.u3d"));

    Download(server.Url("/bundles/none.u3d"), "v1");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "error: HTTP/1.1 404 Not Found"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "bundles/none.u3d"));
    // The failed key stays: asking again fetches nothing.
    Download(server.Url("/bundles/none.u3d"), "v1");
    EXPECT_EQ(server.Hits("/bundles/none.u3d"), 1);

    // A URL whose segments are refused is fetched but written nowhere.
    Download(server.Url("/x/C:odd.u3d"), "v1");
    EXPECT_EQ(Gold(AssetBundleManager::GetAssetBundle(server.Url("/x/C:odd.u3d"), "v1")), "gold");
    auto refused = AssetDownFileRecord::GetCacheDataSavePath(server.Url("/x/C:odd.u3d"));
    ASSERT_FALSE(refused.Ok());
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ::testing::Contains("bundle not stored on the device: " + refused.Error()));
    // Of all the downloads above, only the scrambled one both opened and had a valid name, so it
    // is the sole record.
    ASSERT_EQ(AssetDownFileRecord::Instance().Entries().size(), 1u);
    EXPECT_EQ(AssetDownFileRecord::Instance().Entries()[0].m_strName, "bundles/scrambled.u3d");
}

// UnloadAll works on the named table, while Unload takes one URL and code. The flag says whether
// assets already loaded from the bundle are destroyed along with it.
TEST_F(AssetBundleManagerTest, UnloadingClosesBundlesByScheme) {
    const std::string url = server.Url("/bundles/coins.u3d");
    Download(url, "v1");
    AssetBundleManager::WEB_SERVER_URL = server.Url("");
    Run(AssetBundleManager::DownloadAssetBundle("coins.u3d", 3));
    // This line is logged at error level for a load that succeeds, so its presence does not mean a
    // failure.
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "url: " + server.Url("/AssetBundle/coins.u3d") + " keyName:coins.u3d"));
    auto named = AssetBundleManager::GetAssetBundle("coins.u3d");
    ASSERT_TRUE(named);
    EXPECT_TRUE(AssetBundleManager::m_dicAssetBundleDownloaded.at("coins.u3d"));

    AssetBundleManager::UnloadAll(false);
    // The test's own reference keeps the object alive, which shows that unloading closes the
    // bundle and does not merely drop it from the table.
    EXPECT_FALSE(named->IsOpen());
    EXPECT_FALSE(AssetBundleManager::GetAssetBundle("coins.u3d"));
    EXPECT_TRUE(AssetBundleManager::m_dicAssetBundleDownloaded.empty());
    auto hashed = AssetBundleManager::GetAssetBundle(url, "v1");
    ASSERT_TRUE(hashed);  // the hash scheme is not touched
    // Loaded before the unload so that there is an asset whose destruction can be observed.
    auto coin = hashed->LoadAsset("coin.txt");

    AssetBundleManager::Unload(url, "v1", true);
    EXPECT_TRUE(coin->Destroyed());
    EXPECT_FALSE(AssetBundleManager::m_dicAssetBundleRefs.contains(url + "v1"));
    // With the entry gone, progress reads as zero and not as an error.
    EXPECT_EQ(AssetBundleManager::GetDownloadProgress(url, "v1"), 0.0f);

    AssetBundleManager::WEB_SERVER_URL = server.Url("/missing");
    Run(AssetBundleManager::DownloadAssetBundle("coins.u3d", 3));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "下载错误 url:" + server.Url("/missing/AssetBundle/coins.u3d") +
                                 " error:HTTP/1.1 404 Not Found"));
    // A failed load keeps its entry without a bundle, so a known name does not imply a usable
    // bundle; GetAssetBundle has to be checked for null.
    EXPECT_TRUE(AssetBundleManager::m_dicAssetBundle.contains("coins.u3d"));
    EXPECT_FALSE(AssetBundleManager::GetAssetBundle("coins.u3d"));
    AssetBundleManager::WEB_SERVER_URL.clear();
}

// The two effects reach differently far: only entries with the given code leave the table, but
// open bundles are closed whatever their code. An entry that remains may therefore hold a closed
// bundle.
TEST_F(AssetBundleManagerTest, MirroringDropsTheGivenCodeAndClosesEveryBundle) {
    const std::string url = server.Url("/bundles/coins.u3d");
    const std::string scrambled = server.Url("/bundles/scrambled.u3d");
    Download(url, "v1");
    Download(scrambled, "v2", true);
    auto first = AssetBundleManager::GetAssetBundle(url, "v1");
    auto second = AssetBundleManager::GetAssetBundle(scrambled, "v2");
    AssetBundleManager::UnloadAllMirroring("v1");
    EXPECT_FALSE(AssetBundleManager::m_dicAssetBundleRefs.contains(url + "v1"));
    EXPECT_TRUE(AssetBundleManager::m_dicAssetBundleRefs.contains(scrambled + "v2"));
    EXPECT_FALSE(first->IsOpen());
    EXPECT_FALSE(second->IsOpen());
}

TEST_F(AssetBundleManagerTest, AnIndexThatDoesNotParseIsMovedAsideAndStartsEmpty) {
    // Three ways to be invalid: text that is no JSON, an object where a list is expected, and a
    // field that is not a string.
    for (std::string text : {"{not json", R"({"m_strCode": "v1"})", R"([{"m_strCode": 3}])"}) {
        WriteFile(AssetDownFileRecord::IndexFile(), text);
        // The index is read when the instance is created, so the old one must go before the new
        // file is noticed.
        AssetDownFileRecord::Depose();
        EXPECT_TRUE(AssetDownFileRecord::Instance().Entries().empty()) << text;
        EXPECT_FALSE(std::filesystem::exists(AssetDownFileRecord::IndexFile())) << text;
        bool asideKept = false;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            if (entry.path().filename().string().starts_with("_Cachedata.txt.corrupt-")) {
                std::ifstream in(entry.path());
                std::string kept((std::istreambuf_iterator<char>(in)), {});
                // Files set aside in earlier rounds are still in the folder, so one match among
                // them is enough; each round looks for its own text.
                asideKept = asideKept || kept == text;
            }
        }
        EXPECT_TRUE(asideKept) << text;
    }
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ::testing::Contains(StartsWith("download index " +
                                               AssetDownFileRecord::IndexFile().string() +
                                               " is not a JSON list of records; moved to ")));
    // An absent field is tolerated, unlike one of the wrong type: the record is kept with an empty
    // string, and the whole list stays in use.
    WriteFile(AssetDownFileRecord::IndexFile(),
              std::string_view(R"([{"m_strName": "bundles/coins.u3d", "m_strCode": "v7"},)"
                               R"( {"m_strName": "a/b.u3d"}, {"m_strCode": "v3"}])"));
    AssetDownFileRecord::Depose();
    const auto& entries = AssetDownFileRecord::Instance().Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].m_strCode, "v7");
    EXPECT_EQ(entries[0].m_strName, "bundles/coins.u3d");
    EXPECT_EQ(entries[1].m_strCode, "") << "a missing field reads as empty";
    EXPECT_EQ(entries[1].m_strName, "a/b.u3d");
    EXPECT_EQ(entries[2].m_strCode, "v3");
    EXPECT_EQ(entries[2].m_strName, "");
}

TEST_F(AssetBundleManagerTest, AnIndexOfUpTo16MiBIsReadAndALargerOneMovedAside) {
    for (std::size_t size : {std::size_t(16) << 20, (std::size_t(16) << 20) + 1}) {
        std::string text = R"([{"m_strName": "bundles/coins.u3d", "m_strCode": "v7"})";
        // Spaces fill the text up to one byte short of the size and the bracket closes it. Both
        // texts are therefore valid JSON with one record, and the length alone decides.
        text += std::string(size - text.size() - 1, ' ') + "]";
        WriteFile(AssetDownFileRecord::IndexFile(), text);
        AssetDownFileRecord::Depose();
        // Exactly 16777216 bytes is still accepted; one more byte moves the file away and leaves
        // the list empty.
        bool read = size == std::size_t(16) << 20;
        EXPECT_EQ(AssetDownFileRecord::Instance().Entries().size(), read ? 1u : 0u) << size;
        EXPECT_EQ(std::filesystem::exists(AssetDownFileRecord::IndexFile()), read) << size;
    }
}

}  // namespace

namespace {

// The fields are given as code first, then name. Each comparison looks at one field and ignores
// the other, which is how an outdated record can be found by name and then told apart by code.
TEST(AssetDownFileRecordData, RecordsCompareByNameAndByVersionApart) {
    using Record = AssetDownFileRecord::RecordData;
    const Record a{"v1", "bundles/coins.u3d"};
    const Record sameName{"v2", "bundles/coins.u3d"};
    const Record sameVersion{"v1", "bundles/gems.u3d"};
    EXPECT_TRUE(a.IsSameName(sameName));
    EXPECT_FALSE(a.IsSameName(sameVersion));
    EXPECT_TRUE(a.IsSameVersion(sameVersion));
    EXPECT_FALSE(a.IsSameVersion(sameName));
}

}  // namespace
