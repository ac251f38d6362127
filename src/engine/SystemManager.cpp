/*
 * Converts and scrambles the game's bytes and text: bundle files, byte ranges with a checksum, web
 * tokens, GBK and UTF-16 buffers, digests and local-time stamps. Strings come in and go out as
 * UTF-8 and pass through UTF-16 units whenever characters matter. Keys and maps come from the
 * settings, and the functions that need them report a failure when they are unusable. The
 * scrambling functions come in pairs that must keep the same key, byte order and layout, so change
 * both sides together.
 */
#include "engine/SystemManager.h"

#include "engine/GbkTables.h"
#include "engine/SubstitutionTables.h"
#include "net/Base64.h"
#include "net/EncryptionAlgorithm.h"
#include "net/TextEncoding.h"
#include "platform/Log.h"
#include "platform/ReplaceFile.h"
#include "platform/Settings.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace Engine::SystemManager {
namespace {

using platform::Log;

// Turns the leading bytes into stripped text, so the marker test compares letters and ignores NUL
// padding.
std::u16string HeadText(std::span<const std::uint8_t> head) {
    return Net::StripNulsAndTrim(Net::Utf8ToUtf16(Net::DecodeUtf8(head)));
}

// bytes must be at least as long as m_EncryptSign, since span::first with a larger count is
// undefined; the caller tests the size first.
bool HasMarker(std::span<const std::uint8_t> bytes) {
    return HeadText(bytes.first(m_EncryptSign.size())) == u"WZMB";
}

// An empty file gives an empty vector; nullopt means that opening or reading failed. bad() is
// tested after the copy because the iterators stop in the same way on an error as at the end.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Only a view: the bytes must outlive it.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::u16string MissingWarning() {
    Log::Warning("data is null!");
    return {};
}

// UTF-16LE bytes as units; an odd last byte becomes U+FFFD, as the text type decodes it.
std::u16string Utf16LeUnits(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    // For example, 41 00 42 gives 'A' and then U+FFFD.
    if (bytes.size() % 2) units += u'\uFFFD';
    return units;
}

// GBK bytes as units, up to (not including) the first 0 unit.
std::u16string GbkUnits(std::span<const std::uint8_t> bytes) {
    const auto& table = Tab_GBK_To_UTF16::m_aCharTable_GBK_To_UTF16();
    std::u16string units;
    units.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::uint8_t lead = bytes[i];
        char16_t unit = lead;
        if (lead >= 0x80) {
            // The inner ++i consumes the trail byte, so B0 A1 yields one unit. A lead that is the
            // last byte looks up trail 0, the entry for that byte alone.
            std::uint8_t trail = i + 1 < bytes.size() ? bytes[++i] : 0;
            unit = table[lead + 256 * trail];
        }
        // A zero byte in trail position has already been consumed with its lead, so it does not
        // end the text by itself.
        if (unit == 0) break;
        units += unit;
    }
    return units;
}

// The values EncryptWebPID and DecryptWebPID must share: sign follows the id inside the token,
// start masks the first byte, and step is added to the mask after each byte.
struct WebPidSettings {
    std::string sign;
    std::uint8_t start;
    std::uint8_t step;
};

std::optional<WebPidSettings> LoadWebPidSettings() {
    const auto& settings = platform::Settings::Current();
    auto sign = settings.GetString("web_pid_sign");
    auto start = settings.GetInt("web_pid_key_start");
    auto step = settings.GetInt("web_pid_key_step");
    // Tested before narrowing, so 256 is refused instead of turning into 0.
    auto isByte = [](const std::optional<long long>& v) { return v && *v >= 0 && *v <= 255; };
    if (!sign || !isByte(start) || !isByte(step)) {
        Log::Error(
            "the settings web_pid_sign, web_pid_key_start and web_pid_key_step (0-255) are "
            "missing or malformed");
        return std::nullopt;
    }
    return WebPidSettings{*sign, static_cast<std::uint8_t>(*start),
                          static_cast<std::uint8_t>(*step)};
}

// Masking twice with the same settings restores the bytes, so both token functions call this. The
// mask wraps at 256: start 250 with step 10 gives 250, 4, 14.
void XorRunning(std::span<std::uint8_t> bytes, const WebPidSettings& pid) {
    std::uint8_t key = pid.start;
    for (auto& b : bytes) {
        b ^= key;
        key = static_cast<std::uint8_t>(key + pid.step);
    }
}

// Takes digits of either case, while EncryptWebPID writes capitals; -1 marks any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Lowering the digits makes the result independent of the case UserMd5 uses.
std::string LowerHexMd5(std::string_view text) {
    std::string hex = Net::EncryptionAlgorithm::UserMd5(text);
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    return hex;
}

// Seconds to add to UTC for the local clock at instant t, daylight saving included: 3600 in a zone
// one hour ahead.
long UtcOffset(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// end is exclusive, and start == end passes as an empty range. The callers give their nLen as end.
void RequireRange(std::span<std::uint8_t> bytes, std::size_t start, std::size_t end) {
    if (start > end || end > bytes.size())
        throw std::out_of_range("the range [" + std::to_string(start) + ", " + std::to_string(end) +
                                ") is outside the " + std::to_string(bytes.size()) + " bytes");
}

}  // namespace

// Both bundle directions use this, so they agree on which settings count as usable. The range test
// precedes the cast, which would turn 256 into 0.
std::optional<std::uint8_t> BundleKeyByte() {
    auto key = platform::Settings::Current().GetInt("bundle_key_byte");
    if (!key || *key < 0 || *key > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*key);
}

// XORs the first count bytes in place; a count beyond the buffer means the whole buffer. The eight
// pattern bytes are equal, so the machine's byte order does not matter: key 0x5A gives
// 0x5A5A5A5A5A5A5A5A.
void EncryptResData(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t key) {
    count = std::min(count, bytes.size());
    // Eight bytes at a time; bundles are megabytes.
    const std::uint64_t pattern = 0x0101010101010101ull * key;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        // memcpy because the buffer need not be aligned for a 64-bit access.
        std::memcpy(&word, bytes.data() + i, 8);
        word ^= pattern;
        std::memcpy(bytes.data() + i, &word, 8);
    }
    // Handles the last count % 8 bytes: with 19, the word loop stops at 16 and three remain.
    for (; i < count; ++i)
        bytes[i] ^= key;
}

// A second XOR with the same key restores the bytes.
void DecryptResData(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t key) {
    EncryptResData(bytes, count, key);
}

// Removes the marker and the XOR. Input that is too short, has no marker or meets no usable key
// comes back unchanged, so a caller cannot tell these cases apart by the result.
std::vector<std::uint8_t> DecryptBundleFile(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < m_EncryptSign.size()) return bytes;
    auto head = HeadText(std::span(bytes).first(m_EncryptSign.size()));
    if (head != u"WZMB") {
        Log::Write(platform::LogLevel::Info, "解密标记不对，不需要解密" + Net::Utf16ToUtf8(head));
        return bytes;
    }
    auto key = BundleKeyByte();
    if (!key) {
        Log::Error(
            "the setting bundle_key_byte is missing or not 0-255; the bundle stays scrambled");
        return bytes;
    }
    // The marker is stored unmasked, so it is cut off before the key is applied.
    std::vector<std::uint8_t> plain(bytes.begin() + m_EncryptSign.size(), bytes.end());
    DecryptResData(plain, plain.size(), *key);
    return plain;
}

// Writes marker plus masked content to destination and returns the bundle's size in bytes, or -1
// when nothing could be produced.
int EncryptBundleFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                      bool deleteSource) {
    auto bytes = ReadFile(source);
    if (!bytes) {
        Log::Error("EncryptBundleFile: cannot read {}", source.string());
        return -1;
    }
    // Marker and content together must fit the int that is returned.
    if (bytes->size() > static_cast<std::size_t>(INT_MAX) - m_EncryptSign.size()) {
        Log::Error("EncryptBundleFile: {} is too large for a bundle", source.string());
        return -1;
    }
    // An already marked source is not masked again, which would leave two layers. Its size is
    // returned, with destination unwritten and the source kept. The size test must come first, as
    // HasMarker relies on it.
    if (bytes->size() > m_EncryptSign.size() && HasMarker(*bytes))
        return static_cast<int>(bytes->size());
    auto key = BundleKeyByte();
    if (!key) {
        Log::Error("EncryptBundleFile: the setting bundle_key_byte is missing or not 0-255");
        return -1;
    }
    // Changes only the copy in memory; the source file stays as it was.
    EncryptResData(*bytes, bytes->size(), *key);
    auto marker = Net::AsBytes(m_EncryptSign);
    // Durable before the source may go.
    std::string problem;
    if (!platform::ReplaceFile(destination, {AsText(marker), AsText(*bytes)}, problem)) {
        Log::Error("EncryptBundleFile: cannot write {}: {}", destination.string(), problem);
        return -1;
    }
    std::error_code error;
    // When both paths name one file, deleting the source would delete the new bundle. A failed
    // delete is logged, but the bundle is written, so the size is still returned.
    if (deleteSource && !std::filesystem::equivalent(source, destination, error)) {
        std::filesystem::remove(source, error);
        if (error) Log::Warning("EncryptBundleFile: cannot delete {}", source.string());
    }
    return static_cast<int>(marker.size() + bytes->size());
}

// nLen is where the range ends, not its byte count: start 8 with nLen 20 covers 12 bytes. The
// returned byte brings the sum of the plain bytes to 0 modulo 256.
std::uint8_t EncryptData(std::span<std::uint8_t> bytes, std::size_t start, std::size_t nLen) {
    RequireRange(bytes, start, nLen);
    // Fetched before the loop, so a throw over unusable settings leaves the bytes untouched.
    const auto& map = SubstitutionTables::Current().s_abyEncryptMap;
    std::uint8_t sum = 0;
    for (std::size_t i = start; i < nLen; ++i) {
        // Added before the substitution, since DecryptData sums the bytes it has restored.
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
        bytes[i] = map[bytes[i]];
    }
    // A sum of 250 gives 6; a sum of 0 gives 256, which the cast turns into 0.
    return static_cast<std::uint8_t>(256 - sum);
}

// Takes the same start and end as EncryptData. The bytes are replaced even when the result is
// false, so after a mismatch the buffer no longer holds the original input.
bool DecryptData(std::span<std::uint8_t> bytes, std::size_t start, std::size_t nLen,
                 std::uint8_t checksum) {
    RequireRange(bytes, start, nLen);
    const auto& map = SubstitutionTables::Current().s_abyDecryptMap;
    // Starting from the checksum makes a matching range end at 0: 6 + 250 = 256, which wraps to 0.
    std::uint8_t sum = checksum;
    for (std::size_t i = start; i < nLen; ++i) {
        bytes[i] = map[bytes[i]];
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
    }
    return sum == 0;
}

// Builds the token from four id bytes, low byte first, and the sign, masks them all and writes two
// hexadecimal digits per byte. Id 258 starts as 02 01 00 00 before masking. Unusable settings give
// an empty text.
std::string EncryptWebPID(std::int32_t userId) {
    auto pid = LoadWebPidSettings();
    if (!pid) return {};
    // Unsigned, so a negative id is split by its bits: -1 gives FF FF FF FF.
    auto id = static_cast<std::uint32_t>(userId);
    std::vector<std::uint8_t> bytes = {
        static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
        static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 24)};
    bytes.insert(bytes.end(), pid->sign.begin(), pid->sign.end());
    XorRunning(bytes, *pid);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string token;
    for (std::uint8_t b : bytes) {
        token += kHex[b >> 4];
        token += kHex[b & 0x0F];
    }
    return token;
}

// Reverses EncryptWebPID and returns true when the sign matches. On a mismatch userId already
// holds the decoded number, so callers must go by the result.
bool DecryptWebPID(std::string_view token, std::int32_t& userId) {
    userId = 0;
    // Ten digits make five bytes, which guarantees the four id bytes read below and at least one
    // byte of sign.
    if (token.size() < 10) return false;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < token.size(); i += 2) {
        int high = HexValue(token[i]);
        int low = HexValue(token[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    auto pid = LoadWebPidSettings();
    if (!pid) return false;
    XorRunning(bytes, *pid);
    // The top byte is widened to unsigned first, because shifting a value of 0x80 or more by 24
    // would overflow int.
    userId = static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                       static_cast<std::uint32_t>(bytes[3]) << 24);
    auto sign =
        Net::StripNulsAndTrim(Net::Utf8ToUtf16(Net::DecodeUtf8(std::span(bytes).subspan(4))));
    return sign == Net::Utf8ToUtf16(pid->sign);
}

// Returns UTF-16LE bytes closed by one zero byte rather than a zero unit: 41 gives 41 00 00.
// Present but empty input gives a single 0, while null or overlong input gives an empty vector.
std::vector<std::uint8_t> GBK_To_UTF16(MaybeBytes bytes) {
    if (!bytes) {
        MissingWarning();
        return {};
    }
    if (bytes->size() > MAX_CHAR_COUNT) return {};
    const auto& table = Tab_GBK_To_UTF16::m_aCharTable_GBK_To_UTF16();
    const auto& in = *bytes;
    // One input byte yields at most one two-byte unit, and the last place is for the closing zero,
    // so writing through at stays inside the buffer.
    std::vector<std::uint8_t> out(in.size() * 2 + 1);
    std::uint8_t* at = out.data();
    for (std::size_t i = 0; i < in.size(); ++i) {
        std::uint16_t unit = in[i];
        if (unit >= 0x80) {
            std::uint8_t trail = i + 1 < in.size() ? in[++i] : 0;
            unit = table[unit + 256 * trail];
        }
        if (unit == 0) break;
        *at++ = static_cast<std::uint8_t>(unit & 0xFF);
        *at++ = static_cast<std::uint8_t>(unit >> 8);
    }
    *at++ = 0;
    out.resize(at - out.data());
    return out;
}

// Converts up to the first zero unit and adds one zero byte. The length limit applies to the units
// before that zero, not to the whole buffer.
std::vector<std::uint8_t> UTF16_To_GBK(MaybeUnits units) {
    if (!units) {
        MissingWarning();
        return {};
    }
    std::size_t count = Wcslen_UTF16(*units);
    if (count > MAX_CHAR_COUNT) return {};
    const auto& table = Tab_UTF16_To_GBK::m_aCharTable_UTF16_To_GBK();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count * 2 + 1);
    for (std::size_t i = 0; i < count; ++i) {
        // 0x554A looks up 0xA1B0 and is written as B0 A1, lead byte first; a value below 0x100 is
        // written as one byte.
        std::uint16_t value = table[(*units)[i]];
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        if (value >= 0x100) bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    bytes.push_back(0);
    return bytes;
}

// The result ends in a zero byte, and a zero character inside the text cuts it there.
std::vector<std::uint8_t> StringToGBKArray(std::string_view text) {
    auto units = Net::Utf8ToUtf16(text);
    return UTF16_To_GBK(std::span<const std::uint16_t>(
        reinterpret_cast<const std::uint16_t*>(units.data()), units.size()));
}

// Null input logs a warning, while input over MAX_CHAR_COUNT gives an empty text without one.
std::string GBKArrayToString(MaybeBytes bytes) {
    if (!bytes) return Net::Utf16ToUtf8(MissingWarning());
    if (bytes->size() > MAX_CHAR_COUNT) return {};
    return Net::Utf16ToUtf8(Net::StripNulsAndTrim(GbkUnits(*bytes)));
}

// Treats each unit as two GBK bytes, low byte first, so 0xA1B0 is read as B0 A1. The length limit
// then applies to the bytes, twice the number of units.
std::string ShotArrayToString(MaybeUnits units) {
    if (!units) return Net::Utf16ToUtf8(MissingWarning());
    return GBKArrayToString(Shorts2Bytes(*units));
}

// Reads the bytes as UTF-16LE, without the length limit of the GBK version.
std::string ByteArrayToString(MaybeBytes bytes) {
    if (!bytes) return Net::Utf16ToUtf8(MissingWarning());
    return Net::Utf16ToUtf8(Net::StripNulsAndTrim(Utf16LeUnits(*bytes)));
}

// Reads the bytes as UTF-8; calling this on data from StringToByteArray would mix up the
// encodings.
std::string ByteArrayDefaultString(MaybeBytes bytes) {
    if (!bytes) return Net::Utf16ToUtf8(MissingWarning());
    return Net::Utf16ToUtf8(Net::StripNulsAndTrim(Net::Utf8ToUtf16(Net::DecodeUtf8(*bytes))));
}

std::vector<std::uint8_t> StringDefaultByteArray(std::string_view text) {
    auto bytes = Net::AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

// Gives UTF-16LE bytes with no terminator. A character outside the basic plane takes two units and
// so four bytes.
std::vector<std::uint8_t> StringToByteArray(std::string_view text) {
    auto units = Net::Utf8ToUtf16(text);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// length counts bytes, not characters: "ABC" takes six, so 4 keeps 41 00 42 00 and 8 appends two
// zeros. An odd length splits a unit.
std::vector<std::uint8_t> StringToByteArray(std::string_view text, std::size_t length) {
    auto bytes = StringToByteArray(text);
    bytes.resize(length, 0);
    return bytes;
}

// Zero units are kept, whereas ByteConverter stops at the first one.
std::vector<std::uint8_t> Shorts2Bytes(std::span<const std::uint16_t> units) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (std::uint16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// 0x1234 gives 34 12, or 12 34 when bigEndian is set.
std::array<std::uint8_t, 2> getBytes(std::uint16_t unit, bool bigEndian) {
    auto low = static_cast<std::uint8_t>(unit & 0xFF);
    auto high = static_cast<std::uint8_t>(unit >> 8);
    return bigEndian ? std::array{high, low} : std::array{low, high};
}

std::vector<std::uint16_t> ShortConverter(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint16_t> units;
    units.reserve((bytes.size() + 1) / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // An odd last byte becomes a unit with high byte 0: 01 02 03 gives 0x0201 and 0x0003.
        std::uint16_t high = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        units.push_back(static_cast<std::uint16_t>(bytes[i] | high << 8));
    }
    return units;
}

std::vector<std::uint8_t> ByteConverter(std::span<const std::uint16_t> units) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (std::uint16_t unit : units) {
        // The first zero unit ends the output with a single zero byte, so 0x41, 0, 0x42 gives 41
        // 00 00. Without a zero unit no terminator is added.
        if (unit == 0) {
            bytes.push_back(0);
            break;
        }
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::vector<std::uint8_t> ByteConverter(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// Without a zero unit this is the full length, so reading past the span cannot happen.
std::size_t Wcslen_UTF16(std::span<const std::uint16_t> units) {
    return static_cast<std::size_t>(std::find(units.begin(), units.end(), 0) - units.begin());
}

// "Hi" with colour "FF0000" becomes "[FF0000]Hi[-]".
std::string AddStringColor(std::string_view content, std::string_view colour) {
    return "[" + std::string(colour) + "]" + std::string(content) + "[-]";
}

std::string Base64Encode(std::string_view text) {
    std::string encoded = Net::Base64Encode(Net::AsBytes(text));
    std::string out;
    out.reserve(encoded.size());
    for (char c : encoded) {
        // A plus sign in a URL query is commonly read as a space, so it is escaped; the other
        // Base64 characters pass unchanged.
        if (c == '+') {
            out += "%2b";
        } else {
            out += c;
        }
    }
    return out;
}

// Empty text stays empty here, while EncryptByMD5 returns the digest of the empty text.
std::string Encrypt(std::string_view text) {
    return text.empty() ? std::string() : LowerHexMd5(text);
}

std::string EncryptByMD5(std::string_view text) {
    return LowerHexMd5(text);
}

// The digest is ASCII, so each digit becomes one byte, followed by the closing zero.
std::vector<std::uint8_t> EncryptPwd(std::string_view text) {
    return StringToGBKArray(EncryptByMD5(text));
}

// Counts seconds on the local clock from the local reading of the epoch, so it can differ from
// Unix time. With an offset of 3600 at the epoch and 7200 at the given time, the stamp is 3600
// larger.
std::int32_t DateTimeToStamp(std::chrono::system_clock::time_point time) {
    // floor keeps times before the epoch rounding down to the whole second.
    std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    return static_cast<std::int32_t>(seconds + UtcOffset(seconds) - UtcOffset(0));
}

std::int32_t GetLocSystemTime() {
    return DateTimeToStamp(std::chrono::system_clock::now());
}

std::optional<std::chrono::system_clock::time_point> StampToDateTime(std::string_view text) {
    long long stamp = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    // The whole text must be one decimal number: spaces, a plus sign, trailing characters and
    // overflow all give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    // The instant whose local wall clock is the epoch's plus stamp seconds; the offset is looked
    // up twice so that a change of zone rules between the two is followed.
    long long guess = stamp + UtcOffset(0) - UtcOffset(static_cast<std::time_t>(stamp));
    // The first lookup used the stamp as if it were an instant; this one uses the corrected guess.
    // With offsets of 3600 at the epoch and 7200 at both lookups, 3600 is subtracted, which
    // reverses DateTimeToStamp.
    long long seconds = stamp + UtcOffset(0) - UtcOffset(static_cast<std::time_t>(guess));
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// Decided at compile time. Apple builds depend on TargetConditionals.h being included above, since
// TARGET_OS_IPHONE would otherwise be undefined.
bool CheckIsMobilePlatform() {
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

// Counts only characters outside ASCII, not the length: 'a', one Chinese character and 'b' give 1.
int CalculateString(std::string_view text) {
    auto units = Net::Utf8ToUtf16(text);
    int count = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] >= 0x80) ++count;
        // A surrogate pair is one character.
        if (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() &&
            units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            ++i;
    }
    return count;
}

}  // namespace Engine::SystemManager
