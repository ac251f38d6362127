/*
 * Checks the text cipher, MD5, gzip and Base64 helpers through round trips, known results and
 * damaged input. Cipher key and inflation limit come from the process-wide current settings, so a
 * test must install them before calling in; the `WithSettings` fixture does so, and the plain
 * tests that change them put empty settings back. Bad input is expected to raise `CipherError` or
 * `CompressionError`, whereas `Base64Decode` reports it as an empty optional.
 */
#include "net/codec/Base64.h"
#include "net/codec/EncryptionAlgorithm.h"
#include "net/codec/GZipUtil.h"
#include "platform/storage/Settings.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>

namespace Crypto = Net::EncryptionAlgorithm;
namespace GZip = Net::GZipUtil;
using Bytes = std::vector<std::uint8_t>;

namespace {

// 26 small and 6 capital letters make the 32 bytes that the cipher insists on.
constexpr char kKey[] = "abcdefghijklmnopqrstuvwxyzABCDEF";

// The limit of 1 << 20 is 1 MiB, far below the default, so the limit test can pass it with little
// data. Larger test data must stay under it or raise the limit.
struct WithSettings : ::testing::Test {
    void SetUp() override {
        platform::Settings::SetCurrent(platform::Settings(
            nlohmann::json{{"cipher_key", kKey}, {"gzip_max_output_bytes", 1 << 20}}));
    }
    // As a member it is constructed before `SetUp` runs, so the settings are installed after it.
    testing_support::FreshRuntime runtime;
};

// Picked around the 16-byte block: empty, below, exactly one, multi-byte characters, and many
// blocks.
const std::string kTexts[] = {"", "a", "exactly sixteen!", "Critter Tower 动物 \xF0\x9F\x90\xB1",
                              std::string(1000, 'x')};

}  // namespace

TEST(EncryptionAlgorithm, UserMd5IsUpperCaseHex) {
    EXPECT_EQ(Crypto::UserMd5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Crypto::UserMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Crypto::UserMd5("\xE4\xB8\xAD").size(), 32u);
}

TEST_F(WithSettings, CipherRoundTripsAnyText) {
    for (const auto& text : kTexts)
        EXPECT_EQ(Crypto::myDecrypt(Crypto::myEncrypt(text)), text);
}

// Padding is added even when the text fills its block. Empty text gives 16 bytes, which is 24
// Base64 characters ending in `==`; 16 characters give 32 bytes, which is 44.
TEST_F(WithSettings, EmptyTextIsOnePaddingBlock) {
    auto cipher = Crypto::myEncrypt("");
    EXPECT_EQ(cipher.size(), 24u);
    EXPECT_EQ(cipher.substr(22), "==");
    EXPECT_EQ(Crypto::myEncrypt("exactly sixteen!").size(), 44u);
}

TEST_F(WithSettings, CipherMatchesAesReferenceVector) {
    // FIPS-197 C.3 key with the block 00112233...; the second block is the padding.
    std::string key;
    // Appended byte by byte because the key starts with a zero byte, which would end a C string.
    for (int i = 0; i < 32; ++i)
        key += static_cast<char>(i);
    std::string plain;
    for (int i = 0; i < 16; ++i)
        plain += static_cast<char>(i * 0x11);
    auto cipher = Crypto::myEncrypt(plain, key);
    auto bytes = Net::Base64Decode(cipher).value();
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(Net::Base64Encode(std::span(bytes).first(16)), "jqK3ylFnRb/q/EmQS0lgiQ==");
}

TEST_F(WithSettings, DecryptRefusesBadInput) {
    // 11 bytes of text give one block, 24 characters. The first 20 of them decode to 15 bytes, one
    // short of a block.
    auto good = Crypto::myEncrypt("secret text");
    // The wrong-key case depends on this exact text and pair of keys: wrongly decrypted bytes can
    // by chance end in valid padding, so check it again if either changes.
    const std::string bad[] = {
        "not base64!",
        "QUJD",              // 3 bytes: not a whole block
        good.substr(0, 20),  // not a multiple of four characters
        Crypto::myEncrypt("x", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"),  // padding fails under our key
        good + " ",
    };
    for (const auto& text : bad)
        EXPECT_THROW(Crypto::myDecrypt(text), Net::CipherError) << text;
}

// The exact message is compared, which also shows that no part of the key is in it. `FAIL()`
// returns from the test rather than throwing, so the `catch` does not swallow it.
TEST(EncryptionAlgorithm, MissingOrShortKeyIsAnErrorThatDoesNotShowTheKey) {
    platform::Settings::SetCurrent(platform::Settings());
    try {
        Crypto::myEncrypt("x");
        FAIL();
    } catch (const Net::CipherError& e) {
        EXPECT_STREQ(e.what(), "the setting cipher_key is missing");
    }
    platform::Settings::SetCurrent(platform::Settings(nlohmann::json{{"cipher_key", "short-key"}}));
    try {
        Crypto::myEncrypt("x");
        FAIL();
    } catch (const Net::CipherError& e) {
        EXPECT_STREQ(e.what(), "the cipher key must be 32 bytes");
    }
    platform::Settings::SetCurrent(platform::Settings());
}

TEST_F(WithSettings, GzipRoundTrips) {
    // The fixed seed gives the same noise in each run. Noise hardly compresses, the opposite of
    // the repeated letter.
    std::mt19937 random(7);
    Bytes noise(100000);
    for (auto& b : noise)
        b = static_cast<std::uint8_t>(random());
    for (const Bytes& data : {Bytes{}, Bytes{1}, Bytes(300000, 'a'), noise}) {
        auto packed = GZip::Compress(data);
        // A gzip header takes 10 bytes and the trailer 8, so even empty data gives at least 18.
        // This also guards the two index reads below.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1F);
        EXPECT_EQ(packed[1], 0x8B);
        EXPECT_EQ(GZip::Decompress(packed), data);
    }
    for (const auto& text : kTexts)
        EXPECT_EQ(GZip::DecompressString(GZip::CompressString(text)), text);
}

TEST_F(WithSettings, GzipReadsStreamsOfOtherWriters) {
    // Written with zlib's gz interface, as the gzip tool does: two members back to back.
    std::string path = ::testing::TempDir() + "members.gz";
    for (const char* part : {"first ", "second"}) {
        // Append mode puts the second member after the first; a reader that stopped at the first
        // trailer would return just "first ".
        gzFile file = gzopen(path.c_str(), "ab");
        gzputs(file, part);
        gzclose(file);
    }
    std::FILE* in = std::fopen(path.c_str(), "rb");
    Bytes stream(4096);
    stream.resize(std::fread(stream.data(), 1, stream.size(), in));
    std::fclose(in);
    // A file left behind would gain two more members on the next run.
    std::remove(path.c_str());
    auto text = GZip::Decompress(stream);
    EXPECT_EQ(std::string(text.begin(), text.end()), "first second");
}

// No bytes at all count as empty data, not as a broken stream.
TEST_F(WithSettings, EmptyMemberAndEmptyInputGiveNothing) {
    EXPECT_TRUE(GZip::Decompress(GZip::Compress({})).empty());
    EXPECT_TRUE(GZip::Decompress(Bytes{}).empty());
    EXPECT_EQ(GZip::DecompressString(GZip::CompressString("")), "");
}

TEST_F(WithSettings, GzipRefusesBrokenStreams) {
    auto packed = GZip::Compress(Bytes(5000, 'q'));
    // The trailer is 8 bytes, a checksum and then the length, so cutting 6 leaves the data whole
    // but the trailer incomplete.
    Bytes truncated(packed.begin(), packed.end() - 6);
    Bytes corrupt = packed;
    // Past the 10-byte header, so the damage falls in the compressed data.
    corrupt[12] ^= 0xFF;
    Bytes badTrailer = packed;
    // The fifth byte from the end is the last of the checksum; the data inflates normally and only
    // the comparison can fail.
    badTrailer[badTrailer.size() - 5] ^= 1;
    Bytes trailingGarbage = packed;
    trailingGarbage.push_back(0);
    for (const Bytes& data :
         {truncated, corrupt, badTrailer, trailingGarbage, Bytes{'h', 'e', 'l', 'l', 'o'}})
        EXPECT_THROW(GZip::Decompress(data), Net::CompressionError);
    EXPECT_THROW(GZip::DecompressString("%%%%"), Net::CompressionError);
}

TEST_F(WithSettings, DecompressionStopsAtTheLimit) {
    // One byte over the limit, so this and the check at exactly 1 << 20 below pin the boundary:
    // reaching the limit is allowed, passing it is not.
    auto bomb = GZip::Compress(Bytes((1 << 20) + 1, 0));
    EXPECT_LT(bomb.size(), 2000u);
    try {
        GZip::Decompress(bomb);
        FAIL();
    } catch (const Net::CompressionError& e) {
        EXPECT_STREQ(e.what(), "gzip data inflates past the limit of 1048576 bytes");
    }
    EXPECT_EQ(GZip::Decompress(GZip::Compress(Bytes(1 << 20, 0))).size(), 1u << 20);
    // A limit given in the call overrides the setting.
    EXPECT_EQ(GZip::Decompress(bomb, 2 << 20).size(), (1u << 20) + 1);
}

// A missing setting and a negative one both fall back to the default.
TEST(GZipUtil, LimitDefaultsTo64MiB) {
    platform::Settings::SetCurrent(platform::Settings());
    EXPECT_EQ(GZip::DecompressionLimit(), 64u << 20);
    platform::Settings::SetCurrent(
        platform::Settings(nlohmann::json{{"gzip_max_output_bytes", -3}}));
    EXPECT_EQ(GZip::DecompressionLimit(), 64u << 20);
    platform::Settings::SetCurrent(platform::Settings());
}

TEST(Base64, DecodesOnlyCanonicalPaddedText) {
    EXPECT_EQ(Net::Base64Decode("QUJD"), (Bytes{'A', 'B', 'C'}));
    EXPECT_EQ(Net::Base64Decode("QQ=="), Bytes{'A'});
    EXPECT_EQ(Net::Base64Decode("QUI="), (Bytes{'A', 'B'}));
    EXPECT_EQ(Net::Base64Decode(""), Bytes{});
    // These two bytes split into the values 62, 63 and 60, which covers `+` and `/`, the
    // characters where the URL variant differs.
    EXPECT_EQ(Net::Base64Encode(Bytes{0xFB, 0xFF}), "+/8=");
    // Padding in the wrong place or in excess, white space, a URL-variant `-` and a length that is
    // no multiple of four are refused, not skipped over.
    for (const char* bad :
         {"Q=Q=", "=QQQ", " QQ=", "QQ==\n", "QQ ==", "Q\nJD", "QU-D", "QUJD====", "QQ=", "===="})
        EXPECT_EQ(Net::Base64Decode(bad), std::nullopt) << bad;
}
