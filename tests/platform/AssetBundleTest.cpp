/*
 * Packs bundles in memory, opens them again and compares what comes back, then damages the packed
 * bytes to see how each kind of damage is reported. Most tests go through Pack and Open, which
 * record a failure and hand back an empty value, so callers check the pointer before using it.
 * Several helpers work on the raw ZIP records, because the packer itself refuses or cannot produce
 * the archives these cases need. Settings and SOURCE_DATE_EPOCH are process-wide, so they are
 * changed through scoped objects that put them back.
 */
#include "platform/Log.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundlePacker.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TextAsset.h"
#include "platform/resources/Texture.h"
#include "platform/storage/Settings.h"
#include "support/ScopedSettings.h"
#include "support/TempFolder.h"

#include <zip.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using testing_support::ScopedSettings;
using testing_support::TempFolder;

namespace {

// Binary mode keeps image bytes as they are. A file that cannot be opened gives an empty string,
// not an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
// function that returns one. After a failure the caller goes on with no bytes, which Open then
// reports as well.
std::vector<std::uint8_t> Pack(const BundleDef& def) {
    auto bytes = PackBundle(def);
    EXPECT_TRUE(bytes.Ok()) << bytes.Error();
    return bytes.Ok() ? bytes.Value() : std::vector<std::uint8_t>{};
}

// Three members, which make four archive entries once the packer has added its manifest; the date
// test below counts on that number. The image is read from the source tree while the program's
// globals are initialised.
const BundleDef kCoins{
    .members = {{"Assets/AssetBundle/Prefab/coin.prefab", R"({"name": "Coin"})"},
                {"Assets/AssetBundle/Texture/dot.png",
                 FileText(CT_SOURCE_DIR "/resources/Texture/Ui/Game/bump.png")},
                {"Assets/AssetBundle/notes.txt", "three coins"}},
    .mainAsset = "Assets/AssetBundle/Prefab/coin.prefab",
    .dependencies = {"shared/materials.u3d"},
};

// The bundle of bytes that must open.
std::shared_ptr<AssetBundle> Open(std::vector<std::uint8_t> bytes) {
    // Takes the bytes by value and moves them on, so a caller can open the same vector more than
    // once. Returns null after a recorded failure.
    auto bundle = AssetBundle::LoadFromMemory(std::move(bytes));
    EXPECT_TRUE(bundle.Ok()) << bundle.Error();
    return bundle.Ok() ? bundle.Value() : nullptr;
}

TEST(AssetBundle, OpensFromMemoryAndFromFileWithItsManifest) {
    TempFolder folder;
    std::vector<std::uint8_t> bytes = Pack(kCoins);
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before LoadFromFile reads it.
    std::ofstream(folder.Path() / "coins.u3d", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    auto fromFile = AssetBundle::LoadFromFile(folder.Path() / "coins.u3d");
    ASSERT_TRUE(fromFile.Ok()) << fromFile.Error();
    for (auto bundle : {Open(bytes), fromFile.Value()}) {
        ASSERT_TRUE(bundle);
        EXPECT_THAT(bundle->GetAllAssetNames(), ElementsAre("Assets/AssetBundle/Prefab/coin.prefab",
                                                            "Assets/AssetBundle/Texture/dot.png",
                                                            "Assets/AssetBundle/notes.txt"));
        EXPECT_EQ(bundle->mainAssetName(), "Assets/AssetBundle/Prefab/coin.prefab");
        EXPECT_THAT(bundle->Dependencies(), ElementsAre("shared/materials.u3d"));
        // The manifest is an entry of the archive but is not shown as an asset, in agreement with
        // the list of three names above.
        EXPECT_FALSE(bundle->Contains(kBundleManifestMember));
    }
}

TEST(AssetBundle, LoadsAssetsByTheirLoadersAndKeepsThem) {
    auto bundle = Open(Pack(kCoins));
    ASSERT_TRUE(bundle);
    // The name is given without its extension and still finds coin.prefab; the path of the asset
    // leaves the extension out too.
    auto coin = bundle->LoadAsset<Prefab>("Assets/AssetBundle/Prefab/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Path(), "Assets/AssetBundle/Prefab/coin");
    // Compares pointers: the main asset and the full name with extension must give the very object
    // loaded before, not an equal second one.
    EXPECT_EQ(bundle->LoadMainAsset(), coin);
    EXPECT_EQ(bundle->LoadAsset("Assets/AssetBundle/Prefab/coin.prefab"), coin);
    auto dot = bundle->LoadAsset<Texture>("Assets/AssetBundle/Texture/dot");
    ASSERT_TRUE(dot);
    EXPECT_GT(dot->Width(), 0);
    auto notes = bundle->LoadAsset<TextAsset>("Assets/AssetBundle/notes.txt");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->Text(), "three coins");

    LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("Assets/AssetBundle/missing"));
    // The manifest member exists in the archive, yet asking for it by its exact name must fail
    // like a missing asset.
    EXPECT_FALSE(bundle->LoadAsset(kBundleManifestMember));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "bundle has no asset \"Assets/AssetBundle/missing\""));
}

TEST(AssetBundle, UnloadingWithAllObjectsDestroysWhatWasLoaded) {
    for (bool all : {false, true}) {
        auto bundle = Open(Pack(kCoins));
        ASSERT_TRUE(bundle);
        auto notes = bundle->LoadAsset<TextAsset>("Assets/AssetBundle/notes.txt");
        // Either way the bundle closes. With false the loaded asset lives on; with true it is
        // marked destroyed, but the shared pointer held here keeps its memory, so its text can
        // still be read.
        bundle->Unload(all);
        EXPECT_FALSE(bundle->IsOpen());
        EXPECT_EQ(notes->Destroyed(), all);
        EXPECT_EQ(notes->Text(), "three coins");
        LogCapture log;
        EXPECT_FALSE(bundle->LoadAsset("Assets/AssetBundle/notes.txt"));
    }
}

void ReplaceAll(std::vector<std::uint8_t>& bytes, std::string_view from, std::string_view to) {
    std::string text(bytes.begin(), bytes.end());
    // The search resumes at the replaced spot, not after it, so `to` must not contain `from` or
    // the loop would not end. On archives both must also have the same length, because ZIP headers
    // store offsets and name lengths that a shift would make wrong.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to);
    bytes.assign(text.begin(), text.end());
}

// A bundle whose manifest member holds the given text: packed under a stand-in name of the same
// length, then renamed in the archive's headers.
std::vector<std::uint8_t> WithManifest(const std::string& manifest) {
    auto bytes = Pack({.members = {{"x.txt", "x"}, {".manifest.jsoX", manifest}},
                       .mainAsset = "",
                       .dependencies = {}});
    ReplaceAll(bytes, ".manifest.json", ".manifest.old!");
    ReplaceAll(bytes, ".manifest.jsoX", ".manifest.json");
    return bytes;
}

TEST(AssetBundle, RefusesWhatIsNotABundleWithoutCrashing) {
    std::vector<std::uint8_t> valid = Pack(kCoins);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    // The first three fail as archives, the rest as manifests, and the prefix of the error tells
    // which. Cutting the file in half removes the ZIP directory, which sits at the end.
    const Case cases[] = {
        {"empty", {}, "not a bundle: "},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a bundle: "},
        {"truncated", {valid.begin(), valid.begin() + valid.size() / 2}, "not a bundle: "},
        {"manifest not JSON", WithManifest("{"), "bundle manifest refused: "},
        {"manifest not an object", WithManifest("[]"), "bundle manifest refused: "},
        {"dependency not a string", WithManifest(R"({"dependencies": [1]})"),
         "bundle manifest refused: "},
        {"main asset missing", WithManifest(R"({"mainAsset": "y.txt"})"),
         "bundle manifest refused: main asset \"y.txt\" is not a member"},
    };
    for (const Case& c : cases) {
        auto bundle = AssetBundle::LoadFromMemory(c.bytes);
        EXPECT_FALSE(bundle.Ok()) << c.name;
        EXPECT_THAT(bundle.Error(), StartsWith(c.error)) << c.name;
    }
    // The counterpart to the refusals: the same renaming with a valid manifest opens, so the
    // errors above come from the manifest text and not from the patched names. Here mainAsset
    // names a real member and there is no dependencies key.
    auto plain = Open(WithManifest(R"({"mainAsset": "x.txt"})"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->mainAssetName(), "x.txt");
}

TEST(AssetBundle, AMemberThatFailsItsChecksOrTheSizeLimitIsRefused) {
    std::string payload(4000, '\0');
    // Varied bytes keep the compressed data long. A constant fill would shrink to a few dozen
    // bytes, and the offset of 200 used below would land behind the member.
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>((i * 7919) >> 3);
    auto bytes = Pack({.members = {{"big.bytes", payload},
                                   {"edge.txt", std::string(64, 'e')},
                                   {"over.txt", std::string(65, 'o')}},
                       .mainAsset = "",
                       .dependencies = {}});
    {
        // The limit applies inside this block only. It must be gone before big.bytes is read
        // below, or its 4000 bytes would be refused for their size and not for the damage. The
        // limit is inclusive: 64 bytes pass, 65 do not.
        ScopedSettings limit(nlohmann::json{{"download_max_bytes", 64}});
        auto bundle = Open(bytes);
        ASSERT_TRUE(bundle);
        auto edge = bundle->ReadMember("edge.txt");
        EXPECT_TRUE(edge.Ok()) << edge.Error();
        auto over = bundle->ReadMember("over.txt");
        EXPECT_FALSE(over.Ok());
        EXPECT_EQ(over.Error(),
                  "member \"over.txt\" is larger than 64 bytes (setting download_max_bytes)");
    }
    std::string text(bytes.begin(), bytes.end());
    // The first match is the name in the local header, with the compressed data following it. The
    // 200 is counted from the start of the name, so it also skips the name's own 9 bytes.
    std::size_t data = text.find("big.bytes") + 200;  // inside the member's compressed data
    // XOR with a nonzero mask is sure to change the byte. The directory is untouched, so the
    // bundle still opens and the damage shows up when the member is read.
    bytes[data] ^= 0x55;
    auto bundle = Open(bytes);
    ASSERT_TRUE(bundle);
    auto big = bundle->ReadMember("big.bytes");
    EXPECT_FALSE(big.Ok());
    EXPECT_THAT(big.Error(), StartsWith("member \"big.bytes\" cannot be read: "));
    LogCapture log;
    // LoadAsset turns the read error into a null result and exactly one error line.
    EXPECT_FALSE(bundle->LoadAsset("big.bytes"));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST(BundlePacker, RefusesNamesThatWouldBeLostAndReadsFolders) {
    struct Case {
        std::string name;
        BundleDef def;
    };
    // One fault per case: a name used twice, an empty name, the name kept for the manifest, and a
    // main asset that is not among the members.
    const Case cases[] = {
        {"repeated", {.members = {{"a", "1"}, {"a", "2"}}, .mainAsset = "", .dependencies = {}}},
        {"empty", {.members = {{"", "1"}}, .mainAsset = "", .dependencies = {}}},
        {"reserved", {.members = {{".manifest.json", "{}"}}, .mainAsset = "", .dependencies = {}}},
        {"main", {.members = {{"a", "1"}}, .mainAsset = "b", .dependencies = {}}},
    };
    for (const Case& c : cases) {
        auto bytes = PackBundle(c.def);
        EXPECT_FALSE(bytes.Ok()) << c.name;
        EXPECT_FALSE(bytes.Error().empty()) << c.name;
    }

    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Prefab/Ui");
    folder.Write("Prefab/Ui/b.prefab", "{}");
    folder.Write("a.txt", "");
    auto members = ReadBundleFolder(folder.Path());
    ASSERT_TRUE(members.Ok()) << members.Error();
    // Folders are walked into but are not members themselves, while the empty a.txt counts as one.
    // Names are relative to the folder given, with forward slashes, and the capital P comes before
    // the small a, as in byte order.
    ASSERT_EQ(members.Value().size(), 2u);
    EXPECT_EQ(members.Value()[0].name, "Prefab/Ui/b.prefab");
    EXPECT_EQ(members.Value()[1].name, "a.txt");
    auto absent = ReadBundleFolder(folder.Path() / "absent");
    EXPECT_FALSE(absent.Ok());
    EXPECT_FALSE(absent.Error().empty());
}

TEST(AssetBundleManifest, AnswersEveryDependencyDeepestFirstOnce) {
    AssetBundleManifest manifest({{"ui.u3d", {"fonts.u3d", "atlas.u3d"}},
                                  {"atlas.u3d", {"shaders.u3d"}},
                                  {"fonts.u3d", {"shaders.u3d"}},
                                  {"loop-a.u3d", {"loop-b.u3d"}},
                                  {"loop-b.u3d", {"loop-a.u3d"}}});
    // Depth first, a bundle after what it needs: ui leads to fonts, fonts to shaders, giving
    // shaders, fonts; then atlas, whose shaders is already listed. Loading in this order has each
    // dependency ready in time.
    EXPECT_THAT(manifest.GetAllDependencies("ui.u3d"),
                ElementsAre("shaders.u3d", "fonts.u3d", "atlas.u3d"));
    // In a loop the walk must end, and the bundle asked about is not listed as its own dependency.
    EXPECT_THAT(manifest.GetAllDependencies("loop-a.u3d"), ElementsAre("loop-b.u3d"));
    EXPECT_TRUE(manifest.GetAllDependencies("shaders.u3d").empty());
    EXPECT_TRUE(manifest.GetAllDependencies("unknown.u3d").empty());

    auto packed = PackManifestBundle({{"ui.u3d", {"atlas.u3d"}}});
    ASSERT_TRUE(packed.Ok()) << packed.Error();
    auto bundle = Open(packed.Value());
    ASSERT_TRUE(bundle);
    auto loaded = AssetBundleManifest::Load(*bundle);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_THAT(loaded.Value()->GetAllDependencies("ui.u3d"), ElementsAre("atlas.u3d"));

    // Valid bundles whose manifest text has the wrong shape: a list at the top, a string where a
    // list belongs, a number in the list, and broken JSON. The bundle opens each time; loading the
    // manifest from it is what fails.
    for (std::string text : {R"([])", R"({"a": "b"})", R"({"a": [1]})", "{"}) {
        auto bad = Open(Pack({.members = {{"AssetBundleManifest.json", text}},
                              .mainAsset = "",
                              .dependencies = {}}));
        ASSERT_TRUE(bad);
        EXPECT_FALSE(AssetBundleManifest::Load(*bad).Ok()) << text;
    }
    // A bundle without members can be packed and opened, but it has no manifest asset to load.
    auto empty = Open(Pack({.members = {}, .mainAsset = "", .dependencies = {}}));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(AssetBundleManifest::Load(*empty).Ok());
}

}  // namespace

namespace {

// SOURCE_DATE_EPOCH as a case wants it (nullptr: unset), the one before brought back after.
class ScopedSourceDate {
public:
    explicit ScopedSourceDate(const char* value) {
        // The old value is copied before the variable is set, because the pointer from getenv may
        // no longer be valid afterwards.
        if (const char* old = std::getenv("SOURCE_DATE_EPOCH")) m_saved = old;
        value ? ::setenv("SOURCE_DATE_EPOCH", value, 1) : ::unsetenv("SOURCE_DATE_EPOCH");
    }
    ~ScopedSourceDate() {
        m_saved ? ::setenv("SOURCE_DATE_EPOCH", m_saved->c_str(), 1)
                : ::unsetenv("SOURCE_DATE_EPOCH");
    }

private:
    // Empty optional means the variable was unset. That differs from an empty string, which the
    // packer refuses, so restoring must keep the two apart.
    std::optional<std::string> m_saved;
};

// Every member's date and time as the central directory holds them ("2000-01-01 00:00:00").
std::vector<std::string> MemberTimes(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> times;
    const std::string central = "PK\x01\x02";
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t at = text.find(central); at != std::string::npos;
         at = text.find(central, at + 1)) {
        // Both fields are 16 bits, low byte first. The time packs hours, minutes and half seconds
        // in 5, 6 and 5 bits; the date packs years since 1980, month and day in 7, 4 and 5. So
        // 0x2821 is year 20, month 1, day 1: 2000-01-01. Seconds come in steps of two, which is
        // why the cases below use even ones.
        unsigned time = bytes[at + 12] | bytes[at + 13] << 8;
        unsigned date = bytes[at + 14] | bytes[at + 15] << 8;
        times.push_back(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", 1980 + (date >> 9),
                                    (date >> 5) & 15, date & 31, time >> 11, (time >> 5) & 63,
                                    (time & 31) * 2));
    }
    return times;
}

}  // namespace

TEST(BundlePacker, TwoPacksOfTheSameMembersAreTheSameBytesDatedBySourceDateEpoch) {
    struct Case {
        const char* epoch;
        const char* time;  // in UTC, whatever the time zone; null: refused
    };
    const Case cases[] = {
        {nullptr, "2000-01-01 00:00:00"},
        {"1700000000", "2023-11-14 22:13:20"},
        {"315619202", "1980-01-02 00:00:02"},
        {"315619200", "1980-01-02 00:00:00"},
        {"0", "1980-01-02 00:00:00"},  // before ZIP's times: raised to its second day
        {"12x", nullptr},
        {"", nullptr},
        {"-5", nullptr},
    };
    // 946684800 is 2000-01-01 00:00:00 UTC, the date of the case with the variable unset.
    EXPECT_EQ(kBundleMemberTime, 946684800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.epoch ? c.epoch : "unset");
        // Lives for one round of the loop, so the next case starts from the value the process had
        // before.
        ScopedSourceDate date(c.epoch);
        auto first = PackBundle(kCoins);
        if (!c.time) {
            EXPECT_FALSE(first.Ok());
            // Adding c.epoch to a string needs it to be non-null. That holds here: the unset case
            // has a time and does not reach this branch.
            EXPECT_EQ(
                first.Error(),
                std::string("SOURCE_DATE_EPOCH is not a count of seconds: \"") + c.epoch + "\"");
            EXPECT_FALSE(PackManifestBundle({{"a.u3d", {}}}).Ok());
            continue;
        }
        ASSERT_TRUE(first.Ok()) << first.Error();
        auto again = PackBundle(kCoins);
        ASSERT_TRUE(again.Ok());
        EXPECT_EQ(again.Value(), first.Value());
        // Four times: the three members of kCoins and the manifest.
        EXPECT_EQ(MemberTimes(first.Value()), std::vector<std::string>(4, c.time));
    }
}

TEST(AssetBundle, ReadsMembersInEveryCompressionMethodLibzipWrites) {
    // Lines that repeat every 17 rows, so that any real compression gets far below a quarter of
    // the size, as checked further down.
    std::string payload;
    for (int i = 0; i < 3000; ++i)
        payload += "critter " + std::to_string(i % 17) + "\n";
    int methods = 0;
    for (zip_int32_t method : {ZIP_CM_STORE, ZIP_CM_DEFLATE, ZIP_CM_BZIP2, ZIP_CM_LZMA, ZIP_CM_XZ,
#ifdef ZIP_CM_ZSTD
                               ZIP_CM_ZSTD,
#endif
                               ZIP_CM_DEFLATE64}) {
        // The 1 asks whether this build of libzip can compress with the method, not just read it.
        // Methods it lacks are skipped and not counted.
        if (!zip_compression_method_supported(method, 1)) continue;
        SCOPED_TRACE(method);
        ++methods;
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
        // zip_open_from_source takes over one reference and zip_close releases it. This extra one
        // keeps the buffer alive so that the finished archive can be read out of it;
        // zip_source_free below gives it back.
        zip_source_keep(buffer);
        zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
        zip_int64_t index = zip_file_add(
            zip, "notes.txt", zip_source_buffer(zip, payload.data(), payload.size(), 0), 0);
        ASSERT_EQ(zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), method, 0), 0);
        // libzip compresses and writes here, not when the file is added. The payload was handed
        // over without a copy, so it has to live until this call.
        ASSERT_EQ(zip_close(zip), 0);
        zip_source_open(buffer);
        // Seeking to the end and asking for the position gives the archive's size; the second seek
        // goes back to read it from the start.
        zip_source_seek(buffer, 0, SEEK_END);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
        zip_source_free(buffer);
        zip_error_fini(&error);
        // Shows that the method was really applied. Stored data is left out, since it does not
        // shrink.
        if (method != ZIP_CM_STORE) {
            EXPECT_LT(bytes.size(), payload.size() / 4);
        }

        auto bundle = Open(bytes);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->MemberSize("notes.txt"), payload.size());
        auto notes = bundle->ReadMember("notes.txt");
        ASSERT_TRUE(notes.Ok()) << notes.Error();
        EXPECT_EQ(notes.Value(), payload);
    }
    EXPECT_GE(methods, 3) << "store, deflate and bzip2 at least";
}

namespace {

// The bundle with the uncompressed size of member `name` changed by `by` in both of its headers,
// so that the archive stays consistent and only the member's data disagrees.
std::vector<std::uint8_t> WithSizeOff(std::vector<std::uint8_t> bytes, const std::string& name,
                                      int by) {
    // Reads the four bytes at `at` as a little-endian number, adds `by` and writes them back. For
    // 5000 (88 13 00 00) and -1 that gives 4999 (87 13 00 00).
    auto patch = [&](std::size_t at) {
        std::uint32_t size = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                             static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        // The sum is made in 64 signed bits so that a negative `by` subtracts.
        size = static_cast<std::uint32_t>(static_cast<std::int64_t>(size) + by);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(size >> (8 * i));
    };
    const std::string central = "PK\x01\x02";
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t at = text.find(central); at != std::string::npos;
         at = text.find(central, at + 1)) {
        // The name begins 46 bytes into a central directory record. Only as many characters as
        // `name` has are compared, so a longer member name starting with it would match too.
        if (text.compare(at + 46, name.size(), name) != 0) continue;
        // Offset 42 of the record holds the position of the member's local header, which carries
        // the second copy of the size: at 22 there, at 24 in the central record.
        std::size_t local = bytes[at + 42] | bytes[at + 43] << 8 | bytes[at + 44] << 16 |
                            static_cast<std::size_t>(bytes[at + 45]) << 24;
        patch(at + 24);
        patch(local + 22);
    }
    return bytes;
}

}  // namespace

TEST(AssetBundle, AMemberWhoseSizeHeaderLiesIsRefusedSayingSo) {
    auto bytes = Pack(
        {.members = {{"notes.txt", std::string(5000, 'n')}}, .mainAsset = "", .dependencies = {}});
    struct Case {
        int by;
        const char* error;
    };
    // One byte off in either direction, against 5000 real bytes. The number in the message is the
    // size the header claims, not the one found.
    const Case cases[] = {
        {-1, "member \"notes.txt\" holds more bytes than its size header says (4999)"},
        {+1, "member \"notes.txt\" holds fewer bytes than its size header says (5001)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        auto bundle = Open(WithSizeOff(bytes, "notes.txt", c.by));
        ASSERT_TRUE(bundle);
        auto notes = bundle->ReadMember("notes.txt");
        EXPECT_FALSE(notes.Ok());
        EXPECT_EQ(notes.Error(), c.error);
    }
    // Patched by zero the bytes stay the same and the member reads in full, so the patching alone
    // does not cause the refusals.
    auto honest = Open(WithSizeOff(bytes, "notes.txt", 0));
    ASSERT_TRUE(honest);
    auto notes = honest->ReadMember("notes.txt");
    ASSERT_TRUE(notes.Ok()) << notes.Error();
    EXPECT_EQ(notes.Value(), std::string(5000, 'n'));
}
