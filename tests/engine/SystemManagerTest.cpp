/*
 * Tests a toolbox of mostly free functions: bundle scrambling and opening, byte substitution with
 * a checksum, signed id tokens, text conversions between GBK, UTF-16 and UTF-8, digests, time
 * stamps and a byte-wise XOR. Functions that need keys or tables read them from the current
 * platform settings, so the fixtures install test settings first and some tests replace them
 * midway. Scrambled data is compared with bytes built by separate helpers here, so that a mistake
 * shared by a function and its inverse would still show. The file tests add a temporary folder and
 * also run the command line tool.
 */
#include "engine/toolbox/GbkTables.h"
#include "engine/toolbox/SubstitutionTables.h"
#include "engine/toolbox/SystemManager.h"
#include "platform/Log.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundlePacker.h"
#include "platform/storage/Settings.h"
#include "support/FreshRuntime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace SM = Engine::SystemManager;
using Bytes = std::vector<std::uint8_t>;
using platform::LogCapture;
using platform::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Equals 92 in decimal, the value handed to the command line tool further down.
constexpr std::uint8_t kKey = 0x5C;

// Writes a map as 512 hex digits, two for each entry in index order, which is the form the
// settings hold.
std::string HexOf(const std::array<std::uint8_t, 256>& map) {
    std::string text;
    for (auto b : map)
        text += fmt::format("{:02X}", b);
    return text;
}

// A rotation by 7 and its inverse.
std::array<std::uint8_t, 256> Rotation(int by) {
    // The cast wraps around at 256, so a negative rotation works as well: with -7, entry 0 becomes
    // 249 and entry 7 becomes 0. That makes Rotation(-7) undo Rotation(7).
    std::array<std::uint8_t, 256> map{};
    for (int i = 0; i < 256; ++i)
        map[i] = static_cast<std::uint8_t>(i + by);
    return map;
}

// Settings with a key, a matching pair of maps and the token values. The two maps must be inverses
// of each other, or the tables are refused.
nlohmann::json TestSettings() {
    return {{"bundle_key_byte", kKey},
            {"data_encrypt_map", HexOf(Rotation(7))},
            {"data_decrypt_map", HexOf(Rotation(-7))},
            {"web_pid_sign", "TestSign9"},
            {"web_pid_key_start", 0x3C},
            {"web_pid_key_step", 0x11}};
}

struct SystemManagerTest : ::testing::Test {
    void SetUp() override { platform::Settings::SetCurrent(platform::Settings(TestSettings())); }
    testing_support::FreshRuntime runtime;
};

// Builds the scrambled form by hand: the plain marker WZMB, then each byte XORed with the key. {1,
// 2} becomes the marker followed by 0x5D and 0x5E.
Bytes Marked(Bytes plain) {
    Bytes file = {'W', 'Z', 'M', 'B'};
    for (auto b : plain)
        file.push_back(b ^ kKey);
    return file;
}

// Adds a temporary folder to the settings fixture. dir is declared after folder because its
// initializer reads folder.
struct Files : SystemManagerTest {
    testing_support::TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the path is returned. Binary mode keeps the bytes as they are.
    std::filesystem::path Write(const char* name, const Bytes& bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return dir / name;
    }
    static Bytes Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST_F(SystemManagerTest, DecryptBundleFileUnscramblesMarkedFilesOnly) {
    struct Case {
        const char* name;
        Bytes input;
        Bytes expected;
        std::vector<std::string> info;
    };
    // The marker must be the first four bytes exactly. Other input of four bytes or more comes
    // back unchanged with an information line showing its head, from which a leading blank or zero
    // byte is dropped. Input shorter than four bytes is returned without a log line.
    const Case cases[] = {
        {"marker only", {'W', 'Z', 'M', 'B'}, {}, {}},
        {"marked", Marked({1, 2, 0xFF}), {1, 2, 0xFF}, {}},
        {"zip",
         {'P', 'K', 3, 4, 9},
         {'P', 'K', 3, 4, 9},
         {"解密标记不对，不需要解密PK\\x03\\x04"}},  // escaped in the log
        {"padded head",
         {' ', 'W', 'Z', 'M', 'B'},
         {' ', 'W', 'Z', 'M', 'B'},
         {"解密标记不对，不需要解密WZM"}},
        {"nul head", {0, 'W', 'Z', 'M'}, {0, 'W', 'Z', 'M'}, {"解密标记不对，不需要解密WZM"}},
        {"three bytes", {'W', 'Z', 'M'}, {'W', 'Z', 'M'}, {}},
        {"empty", {}, {}, {}},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        EXPECT_EQ(SM::DecryptBundleFile(c.input), c.expected) << c.name;
        EXPECT_EQ(capture.Texts(LogLevel::Info), c.info) << c.name;
    }
}

TEST_F(SystemManagerTest, MarkedBundleWithoutKeySettingStaysAsItIs) {
    // 300 does not fit in a byte, so it counts as no key. The data must come back with its marker
    // still on, and one error is logged.
    platform::Settings::SetCurrent(platform::Settings(nlohmann::json{{"bundle_key_byte", 300}}));
    LogCapture capture;
    auto file = Marked({1, 2});
    EXPECT_EQ(SM::DecryptBundleFile(file), file);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(SystemManagerTest, AScrambledBundleThatDoesNotOpenSaysTheKeyMayBeWrong) {
    auto packed = platform::PackBundle(
        {.members = {{"a.txt", "alpha"}}, .mainAsset = "", .dependencies = {}});
    ASSERT_TRUE(packed.Ok()) << packed.Error();
    const Bytes& plain = packed.Value();
    const std::string hint =
        "; it was scrambled, so the key byte (setting bundle_key_byte) may be wrong";
    // OpenBundle takes the scrambled and the plain form alike.
    for (const Bytes& bytes : {Marked(plain), plain}) {
        auto bundle = SM::OpenBundle(bytes);
        EXPECT_TRUE(bundle.Ok()) << bundle.Error();
    }

    Bytes otherKey = Marked(plain);
    // Starts after the marker, so the data is still recognised as scrambled. Flipping the lowest
    // bit gives what the key 0x5D would have produced, and descrambling with 0x5C then yields
    // bytes that are not a bundle.
    for (std::size_t i = 4; i < otherKey.size(); ++i)
        otherKey[i] ^= 0x01;
    auto wrongKey = SM::OpenBundle(otherKey);
    EXPECT_FALSE(wrongKey.Ok());
    EXPECT_THAT(wrongKey.Error(), testing::EndsWith(hint));
    // Data without the marker was not scrambled, so the message must not send the reader looking
    // at the key.
    Bytes notZip = {'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'};
    auto noBundle = SM::OpenBundle(notZip);
    EXPECT_FALSE(noBundle.Ok());
    EXPECT_THAT(noBundle.Error(), testing::Not(testing::HasSubstr("key byte")));

    struct Case {
        Bytes bytes;
        bool descramble;
        std::size_t errors;  // lines logged
    };
    // The hint takes a second error line, logged when marked data was descrambled and still does
    // not open. With descrambling off, the same bytes give one error, as does data that is no
    // bundle at all.
    const Case cases[] = {
        {Marked(plain), true, 0}, {otherKey, true, 2}, {otherKey, false, 1}, {notZip, true, 1}};
    for (const Case& c : cases) {
        LogCapture log;
        auto open = SM::OpenBundleAsync(c.bytes, c.descramble);
        // The request is expected to have its result as soon as it is returned, with a null bundle
        // on failure.
        EXPECT_EQ(open->assetBundle() != nullptr, c.errors == 0);
        auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), c.errors);
        if (c.errors == 2) {
            EXPECT_EQ(errors[1], "the bundle does not open after descrambling" + hint);
        }
    }
}

TEST_F(Files, EncryptBundleFileRoundTripsThroughDecrypt) {
    // Seven bytes and the marker make 11. A zero byte and a byte equal to the key, which scrambles
    // to zero, show that zeros do not end the data.
    Bytes plain = {'P', 'K', 3, 4, 0, 0x5C, 0xFF};
    auto source = Write("a.bundle", plain);
    EXPECT_EQ(SM::EncryptBundleFile(source, dir / "a.out", false), 11);
    EXPECT_EQ(Read(dir / "a.out"), Marked(plain));
    EXPECT_EQ(SM::DecryptBundleFile(Read(dir / "a.out")), plain);
    EXPECT_TRUE(std::filesystem::exists(source));

    // Already scrambled: nothing written, the source's length answered.
    EXPECT_EQ(SM::EncryptBundleFile(dir / "a.out", dir / "b.out", true), 11);
    // Deletion was asked for in that call, yet the source stays because no output was written to
    // replace it.
    EXPECT_FALSE(std::filesystem::exists(dir / "b.out"));
    EXPECT_TRUE(std::filesystem::exists(dir / "a.out"));

    // An empty file is scrambled to the marker alone.
    EXPECT_EQ(SM::EncryptBundleFile(Write("empty", {}), dir / "empty.out", false), 4);
    EXPECT_THAT(SM::DecryptBundleFile(Read(dir / "empty.out")), IsEmpty());
}

TEST_F(Files, EncryptBundleFileDeletesTheSourceOnlyAfterWriting) {
    auto source = Write("c.bundle", {1, 2, 3});
    // The answer is the size written: three bytes and the marker make 7.
    EXPECT_EQ(SM::EncryptBundleFile(source, dir / "c.out", true), 7);
    EXPECT_FALSE(std::filesystem::exists(source));

    // In place with deletion asked: the scrambled file survives.
    auto same = Write("d.bundle", {4, 5});
    // Source and destination are the same path, so deleting the source after writing would destroy
    // the result.
    EXPECT_EQ(SM::EncryptBundleFile(same, same, true), 6);
    EXPECT_EQ(Read(same), Marked({4, 5}));

    // The destination cannot be written: the source is kept.
    auto kept = Write("e.bundle", {6});
    LogCapture capture;
    // Failure is answered with -1, both for a destination that cannot be written and for a source
    // that does not exist. Each of the two logs one error.
    EXPECT_EQ(SM::EncryptBundleFile(kept, dir / "missing-folder" / "e.out", true), -1);
    EXPECT_EQ(Read(kept), Bytes{6});
    EXPECT_EQ(SM::EncryptBundleFile(dir / "no-such-file", dir / "x", false), -1);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 2u);
}

TEST_F(Files, BundleToolScramblesAndUnscrambles) {
    auto tool = std::filesystem::path(CT_BINARY_DIR) / "bin" / "bundle-tool";
    ASSERT_TRUE(std::filesystem::exists(tool)) << "build the bundle-tool target";
    Bytes plain = {'P', 'K', 1, 2, 3};
    Write("t.bundle", plain);
    // Passes the key through the environment as 92, which is 0x5C, so the tool's output can be
    // compared with Marked. The quotes keep paths with blanks in one piece, and a result of 0
    // means success.
    auto run = [&](const std::string& args) {
        std::string command =
            "CRITTER_TOWER_BUNDLE_KEY_BYTE=92 '" + tool.string() + "' " + args + " > /dev/null";
        return std::system(command.c_str());
    };
    // Opens a quote that each argument closes after its file name: d followed by "t.out'" is one
    // quoted path.
    auto d = "'" + dir.string() + "/";
    EXPECT_EQ(run("scramble " + d + "t.bundle' " + d + "t.out'"), 0);
    EXPECT_EQ(Read(dir / "t.out"), Marked(plain));
    EXPECT_EQ(run("unscramble " + d + "t.out' " + d + "t.back'"), 0);
    EXPECT_EQ(Read(dir / "t.back"), plain);
    // An unknown command and a missing input file must both be reported through the exit status,
    // so that a calling script notices.
    EXPECT_NE(run("shuffle a b"), 0);
    EXPECT_NE(run("scramble " + d + "none' " + d + "x'"), 0);
}

TEST_F(SystemManagerTest, SubstitutionRoundTripsWithItsChecksum) {
    Bytes data = {0, 1, 2, 200, 255, 9};
    Bytes work = data;
    // The range runs from index 1 up to but not including 5, so the 0 in front and the 9 at the
    // end stay. Each byte inside moves up by 7 with wrap-around: 200 becomes 207 and 255 becomes
    // 6.
    std::uint8_t checksum = SM::EncryptData(work, 1, 5);
    EXPECT_EQ(work, (Bytes{0, 8, 9, 207, 6, 9}));
    // The checksum is taken over the plain bytes of the range and brings their sum to a multiple
    // of 256: 1 + 2 + 200 + 255 is 458, which leaves 202, so the checksum is 54.
    EXPECT_EQ(checksum, static_cast<std::uint8_t>(256 - (1 + 2 + 200 + 255) % 256));
    EXPECT_TRUE(SM::DecryptData(work, 1, 5, checksum));
    EXPECT_EQ(work, data);

    SM::EncryptData(work, 0, 6);
    work[2] ^= 1;
    EXPECT_FALSE(SM::DecryptData(work, 0, 6, checksum));
    // An end of 7 lies beyond the six bytes, and a range from 3 to 2 runs backwards. Both are
    // refused with an exception.
    EXPECT_THROW(SM::EncryptData(work, 2, 7), std::out_of_range);
    EXPECT_THROW(SM::EncryptData(work, 3, 2), std::out_of_range);
}

TEST(SubstitutionTables, LoadRefusesPairsThatAreNotInversePermutations) {
    auto with = [](const std::string& encrypt, const std::string& decrypt) {
        return platform::Settings(
            nlohmann::json{{"data_encrypt_map", encrypt}, {"data_decrypt_map", decrypt}});
    };
    auto identity = HexOf(Rotation(0));
    auto notPermutation = identity;
    // Entry 0 now also maps to 1, so 1 appears twice and 0 is missing, and the map cannot be
    // reversed.
    notPermutation.replace(0, 2, "01");
    auto notHex = identity;
    notHex[5] = 'g';
    // In order: no maps at all, a decrypt map one byte short, a digit that is not hex, a map with
    // a repeated value, and two valid permutations that do not undo each other. In the last pair 0
    // goes to 7 and then on to 14 instead of back to 0.
    const platform::Settings refused[] = {
        platform::Settings(),
        with(identity, identity.substr(2)),
        with(notHex, identity),
        with(notPermutation, identity),
        with(HexOf(Rotation(7)), HexOf(Rotation(7))),
    };
    for (const auto& settings : refused)
        EXPECT_THROW(Engine::SubstitutionTables::Load(settings), Engine::SubstitutionTableError);
    EXPECT_NO_THROW(Engine::SubstitutionTables::Load(with(identity, identity)));
    auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    EXPECT_NO_THROW(Engine::SubstitutionTables::Load(
        with(lower(HexOf(Rotation(7))), lower(HexOf(Rotation(-7))))))
        << "hex digits in either case";

    // The shipped pair passes the check.
    auto shipped = platform::Settings::Load(std::filesystem::path(CT_SOURCE_DIR) / "resources",
                                            "/nonexistent");
    EXPECT_NO_THROW(Engine::SubstitutionTables::Load(shipped));
}

TEST_F(SystemManagerTest, WebPidTokensCarryTheIdAndTheSign) {
    for (std::int32_t id : {0, 1, 123456789, -1, INT32_MIN}) {
        auto token = SM::EncryptWebPID(id);
        // Four id bytes and the nine characters of the sign "TestSign9" make 13 bytes, written as
        // 26 hex digits.
        EXPECT_EQ(token.size(), 26u);
        EXPECT_EQ(token.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        // Starts from a value that is not among the ids, so an output left untouched would be
        // noticed.
        std::int32_t back = 42;
        EXPECT_TRUE(SM::DecryptWebPID(token, back));
        EXPECT_EQ(back, id);
        for (auto& c : token)
            c = static_cast<char>(std::tolower(c));
        EXPECT_TRUE(SM::DecryptWebPID(token + "F", back));  // odd last character ignored
    }
    // Id 0: bytes 00 00 00 00 'T'... under keys 3C, 4D, 5E, 6F, 80.
    EXPECT_EQ(SM::EncryptWebPID(0).substr(0, 10), "3C4D5E6FD4");
}

TEST_F(SystemManagerTest, WebPidRefusals) {
    std::int32_t id = 42;
    // Nine digits hold four whole bytes: enough for the id, but nothing of the sign.
    EXPECT_FALSE(SM::DecryptWebPID("3C4D5E6FD", id));
    EXPECT_EQ(id, 0);
    id = 42;
    // The id part is readable here, but ZZ in the place of the sign is not hex.
    EXPECT_FALSE(SM::DecryptWebPID("3C4D5E6FZZ0000", id));
    EXPECT_EQ(id, 0);
    auto token = SM::EncryptWebPID(77);
    // Changes the last digit and with it the last byte of the sign. The token is refused although
    // the id has already been written, so a caller has to look at the result and not at the id
    // alone.
    token[25] = token[25] == '0' ? '1' : '0';
    EXPECT_FALSE(SM::DecryptWebPID(token, id));
    EXPECT_EQ(id, 77);

    // With neither sign nor keys set, no token can be made, and one made earlier is refused.
    platform::Settings::SetCurrent(platform::Settings());
    LogCapture capture;
    EXPECT_EQ(SM::EncryptWebPID(1), "");
    EXPECT_FALSE(SM::DecryptWebPID(token, id));

    struct Keys {
        long long start, step;
        bool taken;
    };
    // Start and step must each lie between 0 and 255. With 255 for both, the second key would be
    // 510 and no longer fit in a byte, yet the token still has to decode.
    for (Keys k : {Keys{0, 0, true}, Keys{255, 255, true}, Keys{256, 1, false}, Keys{1, 256, false},
                   Keys{-1, 1, false}, Keys{1, -1, false}}) {
        platform::Settings::SetCurrent(
            platform::Settings(nlohmann::json{{"web_pid_sign", "TOKEN"},
                                              {"web_pid_key_start", k.start},
                                              {"web_pid_key_step", k.step}}));
        std::string made = SM::EncryptWebPID(9);
        EXPECT_EQ(!made.empty(), k.taken) << k.start << " " << k.step;
        std::int32_t back = 0;
        if (k.taken) {
            EXPECT_TRUE(SM::DecryptWebPID(made, back));
            EXPECT_EQ(back, 9);
        }
    }
}

TEST(GbkTables, FollowCodePage936) {
    const auto& toUnit = Engine::Tab_GBK_To_UTF16::m_aCharTable_GBK_To_UTF16();
    const auto& toGbk = Engine::Tab_UTF16_To_GBK::m_aCharTable_UTF16_To_GBK();
    // The index is the two GBK bytes read as a little-endian number: the bytes D6 D0 give 0xD0D6.
    // A single byte is its own index, as with 0x41.
    struct Pair {
        std::uint16_t gbkIndex;  // lead + 256 x trail
        std::uint16_t unit;
    };
    // Each pair is looked up in both directions, so the two tables have to agree on it.
    for (auto [gbk, unit] : {Pair{0xD0D6, 0x4E2D},
                             {0x0080, 0x20AC},
                             {0x0041, 0x0041},
                             {0xA1A1, 0x3000},
                             {0xC4CE, 0x6587},
                             {0xA4A1, 0x00B7}}) {
        EXPECT_EQ(toUnit[gbk], unit) << std::hex << gbk;
        EXPECT_EQ(toGbk[unit], gbk) << std::hex << unit;
    }
    // 0x3F is a question mark, the answer for anything without a counterpart. The same holds in
    // the other table for U+0100 and for half of a surrogate pair.
    EXPECT_EQ(toUnit[0x00D6], 0x3F);  // a lead byte alone
    EXPECT_EQ(toUnit[0x30FF], 0x3F);
    EXPECT_EQ(toGbk[0x0100], 0x3F);
    EXPECT_EQ(toGbk[0xD800], 0x3F);
}

TEST(SystemManager, GbkConversions) {
    // The result holds little-endian UTF-16 units followed by a single zero byte, so n units take
    // 2n + 1 bytes.
    EXPECT_EQ(SM::GBK_To_UTF16(Bytes{0xD6, 0xD0}), (Bytes{0x2D, 0x4E, 0}));
    // 0x80 is the last byte and is paired with 0, which gives index 0x0080, the euro sign.
    // Followed by another byte, as in the next case, it becomes a question mark.
    EXPECT_EQ(SM::GBK_To_UTF16(Bytes{'a', 0x80}), (Bytes{'a', 0, 0xAC, 0x20, 0}));
    // A lead byte always takes the next byte with it, 0 at the end.
    EXPECT_EQ(SM::GBK_To_UTF16(Bytes{0x80, 0xD6, 'a'}), (Bytes{0x3F, 0, 'a', 0, 0}));
    EXPECT_EQ(SM::GBK_To_UTF16(Bytes{'a', 0xD6}), (Bytes{'a', 0, 0x3F, 0, 0}));
    // A zero byte ends the text, so the 'b' after it is not converted.
    EXPECT_EQ(SM::GBK_To_UTF16(Bytes{'a', 0, 'b'}), (Bytes{'a', 0, 0}));
    EXPECT_EQ(SM::StringToGBKArray("\xE4\xB8\xAD"), (Bytes{0xD6, 0xD0, 0}));
    // The euro sign has the one-byte form 0x80, while U+0100 has no GBK form and becomes a
    // question mark.
    EXPECT_EQ(SM::StringToGBKArray("A\xE2\x82\xAC\xC4\x80"), (Bytes{'A', 0x80, '?', 0}));
    EXPECT_EQ(SM::UTF16_To_GBK(std::vector<std::uint16_t>{0x4E2D, 0, 0x4E2D}),
              (Bytes{0xD6, 0xD0, 0}));
    // Blanks and tabs at the ends are trimmed along with the closing zero, which leaves the two
    // characters.
    EXPECT_EQ(SM::GBKArrayToString(Bytes{' ', 0xD6, 0xD0, 0xCE, 0xC4, '\t', 0}),
              "\xE4\xB8\xAD\xE6\x96\x87");
    // Each short holds a GBK pair with the lead byte in its low half, the same layout as the table
    // index.
    EXPECT_EQ(SM::ShotArrayToString(std::vector<std::uint16_t>{0xD0D6}), "\xE4\xB8\xAD");

    constexpr std::size_t kLimit = 100000;  // characters a conversion takes
    // Exactly at the limit the whole text is converted: 200000 bytes and the closing zero. One
    // character more, and the answer is empty instead of cut short.
    EXPECT_EQ(SM::GBK_To_UTF16(Bytes(kLimit, 'a')).size(), 2 * kLimit + 1);
    Bytes tooLong(kLimit + 1, 'a');
    EXPECT_THAT(SM::GBK_To_UTF16(tooLong), IsEmpty());
    EXPECT_EQ(SM::GBKArrayToString(tooLong), "");
    std::vector<std::uint16_t> manyUnits(kLimit + 1, 'a');
    EXPECT_THAT(SM::UTF16_To_GBK(manyUnits), IsEmpty());
    // The zero sits in the last place, so 100000 units count, which is just within the limit. The
    // result has one byte for each and a closing zero.
    manyUnits[kLimit] = 0;  // counted up to the 0 unit
    EXPECT_EQ(SM::UTF16_To_GBK(manyUnits).size(), kLimit + 1);
}

TEST(SystemManager, MissingInputWarnsAndAnswersEmpty) {
    LogCapture capture;
    EXPECT_THAT(SM::GBK_To_UTF16(std::nullopt), IsEmpty());
    EXPECT_THAT(SM::UTF16_To_GBK(std::nullopt), IsEmpty());
    EXPECT_EQ(SM::GBKArrayToString(std::nullopt), "");
    EXPECT_EQ(SM::ShotArrayToString(std::nullopt), "");
    EXPECT_EQ(SM::ByteArrayToString(std::nullopt), "");
    EXPECT_EQ(SM::ByteArrayDefaultString(std::nullopt), "");
    // Six calls, one warning each: a missing array is told apart from an empty one by the log, not
    // by the answer.
    EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>(6, "data is null!"));
}

TEST(SystemManager, TextAndUnitConversions) {
    // Blanks and line ends are trimmed, and the zero unit between the letters is dropped instead
    // of ending the text.
    EXPECT_EQ(SM::ByteArrayToString(Bytes{' ', 0, 'h', 0, 0, 0, 'i', 0, '\n', 0}), "hi");
    // An odd byte at the end cannot form a unit and turns into the replacement character U+FFFD.
    EXPECT_EQ(SM::ByteArrayToString(Bytes{0x2D, 0x4E, 'x'}), "\xE4\xB8\xAD\xEF\xBF\xBD");
    // Zero bytes go here too, and so does the ideographic space U+3000, which is E3 80 80 in
    // UTF-8.
    EXPECT_EQ(SM::ByteArrayDefaultString(Bytes{0, ' ', 'o', 'k', 0, 0xE3, 0x80, 0x80}), "ok");
    EXPECT_EQ(SM::StringDefaultByteArray("\xE4\xB8\xAD"), (Bytes{0xE4, 0xB8, 0xAD}));
    EXPECT_EQ(SM::StringToByteArray("a\xE4\xB8\xAD"), (Bytes{'a', 0, 0x2D, 0x4E}));
    // The second argument sets the exact size in bytes. A smaller size may cut a character in
    // half, and a larger one is filled up with zeros.
    EXPECT_EQ(SM::StringToByteArray("ab", 3), (Bytes{'a', 0, 'b'}));
    EXPECT_EQ(SM::StringToByteArray("a", 4), (Bytes{'a', 0, 0, 0}));
    // Zero units are kept here, unlike in ByteConverter below, which stops at the first one.
    EXPECT_EQ(SM::Shorts2Bytes(std::vector<std::uint16_t>{0x1234, 0}), (Bytes{0x34, 0x12, 0, 0}));
    EXPECT_EQ(SM::getBytes(0x1234, false), (std::array<std::uint8_t, 2>{0x34, 0x12}));
    EXPECT_EQ(SM::getBytes(0x1234, true), (std::array<std::uint8_t, 2>{0x12, 0x34}));
    // The odd byte at the end becomes the low half of a last unit whose high half is 0.
    EXPECT_EQ(SM::ShortConverter(Bytes{0x34, 0x12, 0x56}),
              (std::vector<std::uint16_t>{0x1234, 0x0056}));
    // Stops at the zero unit and closes with one zero byte, so 0x5678 is lost. The overload for
    // bytes in the next check keeps what follows a zero.
    EXPECT_EQ(SM::ByteConverter(std::vector<std::uint16_t>{0x1234, 0, 0x5678}),
              (Bytes{0x34, 0x12, 0}));
    EXPECT_EQ(SM::ByteConverter(Bytes{1, 0, 2}), (Bytes{1, 0, 2}));
    EXPECT_EQ(SM::Wcslen_UTF16(std::vector<std::uint16_t>{5, 6, 0, 7}), 2u);
    // Without a zero unit the length is the size of the array, so the count does not run past its
    // end.
    EXPECT_EQ(SM::Wcslen_UTF16(std::vector<std::uint16_t>{5, 6}), 2u);
    // As compile-time checks these also require the functions to stay constexpr. The first two
    // split a short into bytes, the other two a byte into its four-bit halves.
    static_assert(SM::ReturnFrontValueInShort(0x1234) == 0x12);
    static_assert(SM::ReturnBackValueInShort(0x1234) == 0x34);
    static_assert(SM::ReturnFrontValueInByte(0xAB) == 0x0A);
    static_assert(SM::ReturnBackValueInByte(0xAB) == 0x0B);
    EXPECT_EQ(SM::AddStringColor("hi", "ff0000"), "[ff0000]hi[-]");
    // The seven ASCII letters count for nothing. The mixed text below, one ASCII letter and three
    // other characters, gives 3.
    EXPECT_EQ(SM::CalculateString("Critter"), 0);
    EXPECT_EQ(SM::CalculateString("a\xE4\xB8\xAD\xE2\x82\xAC\xF0\x9F\x90\xB1"), 3);
}

TEST(SystemManager, DigestHelpers) {
    // Plain Base64 gives "Pj4+Pw==". The plus sign is written as %2b, with a lower-case b, while
    // the equals signs stay.
    EXPECT_EQ(SM::Base64Encode(">>>?"), "Pj4%2bPw==");
    // Empty text stays empty here, whereas EncryptByMD5 returns the digest of empty input.
    EXPECT_EQ(SM::Encrypt(""), "");
    EXPECT_EQ(SM::Encrypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(SM::EncryptByMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    auto pwd = SM::EncryptPwd("abc");
    // The 32 hex digits of the digest and a closing zero byte.
    ASSERT_EQ(pwd.size(), 33u);
    EXPECT_EQ(std::string(pwd.begin(), pwd.end() - 1), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(pwd.back(), 0);
}

TEST(SystemManager, StampsCountFromTheEpochTakenIntoTheLocalZone) {
    const char* saved = std::getenv("TZ");
    // Copies the text, because the setenv call below may invalidate the pointer from getenv.
    std::string restore = saved ? saved : "";
    auto at = [](long long seconds) {
        return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
    };
    // US Eastern rules: the epoch is in winter (UTC-5), 2021-07-01 12:00 UTC in summer (UTC-4).
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    EXPECT_EQ(SM::DateTimeToStamp(at(0)), 0);
    // The stamp is the difference between two local clock readings, now and at the epoch. Summer
    // time is UTC-4 and the epoch lies at UTC-5, so the result is one hour, 3600 seconds, ahead of
    // the true count. In winter the offsets cancel out.
    EXPECT_EQ(SM::DateTimeToStamp(at(1625140800)), 1625140800 + 3600);
    EXPECT_EQ(SM::DateTimeToStamp(at(1609502400)), 1609502400);  // 2021-01-01, winter
    // The inverse has to take that hour off again to arrive at the same instant.
    EXPECT_EQ(SM::StampToDateTime(std::to_string(1625140800 + 3600)), at(1625140800));
    EXPECT_EQ(SM::StampToDateTime("0"), at(0));
    // The whole text must be a number: trailing letters or empty text give no value, not a partial
    // one.
    EXPECT_EQ(SM::StampToDateTime("12x"), std::nullopt);
    EXPECT_EQ(SM::StampToDateTime(""), std::nullopt);
    auto now = SM::GetLocSystemTime();
    // The two clock readings may fall on either side of a full second, hence the tolerance of 1.
    EXPECT_LE(std::abs(now - SM::DateTimeToStamp(std::chrono::system_clock::now())), 1);
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    if (saved) {
        ::setenv("TZ", restore.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST(SystemManager, IsNotAMobilePlatformHere) {
    EXPECT_FALSE(SM::CheckIsMobilePlatform());
}

// Every byte up to count, across the eight-byte runs and the tail, and none after it.
TEST(SystemManager, ResDataXorsExactlyTheFirstCountBytes) {
    // The counts lie around the edges of the eight-byte runs: 21 is two runs and a tail of five.
    // 40 exceeds the 24 bytes present, so the work has to stop at the end of the array.
    for (std::size_t count : {0u, 1u, 7u, 8u, 9u, 16u, 21u, 40u}) {
        std::vector<std::uint8_t> bytes(24);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7);
        SM::EncryptResData(bytes, count, 0xA5);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            std::uint8_t plain = static_cast<std::uint8_t>(i * 7);
            EXPECT_EQ(bytes[i], i < count ? plain ^ 0xA5 : plain) << count << " at " << i;
        }
        // XOR with the same byte undoes itself, so the same count and key bring the original
        // values back.
        SM::DecryptResData(bytes, count, 0xA5);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(bytes[i], static_cast<std::uint8_t>(i * 7)) << count << " at " << i;
    }
}

// A key of 0 is valid and differs from having no key, which is why the answer is optional. Values
// just outside the range, -1 and 256, count as not set instead of being cut down to a byte.
TEST(SystemManager, TheBundleKeyIsAByteSetting) {
    struct Case {
        nlohmann::json settings;
        std::optional<std::uint8_t> key;
    };
    const Case cases[] = {
        {nlohmann::json::object(), std::nullopt},
        {{{"bundle_key_byte", -1}}, std::nullopt},
        {{{"bundle_key_byte", 0}}, 0},
        {{{"bundle_key_byte", 255}}, 255},
        {{{"bundle_key_byte", 256}}, std::nullopt},
    };
    for (const Case& c : cases) {
        platform::Settings::SetCurrent(platform::Settings(c.settings));
        EXPECT_EQ(SM::BundleKeyByte(), c.key) << c.settings.dump();
    }
    // This test uses no fixture, so it clears the settings itself to keep its last case from
    // reaching tests that run later.
    platform::Settings::SetCurrent(platform::Settings());
}
