// The framework's static toolbox: bundle-file scrambling, GBK and UTF-16 text conversions, a byte
// substitution with checksum, the user-id token, MD5 and Base64 helpers, local-time stamps and
// small byte utilities. Everything here is stateless after first use and safe on any thread.
// Keys and tables come from the settings (see docs/bundle-format.md).
#pragma once

#include "platform/Result.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AssetBundle;
class AssetBundleCreateRequest;
}  // namespace platform

namespace Engine::SystemManager {

// Largest input (bytes or UTF-16 units) the GBK conversions accept.
inline constexpr std::size_t MAX_CHAR_COUNT = 100000;
// Head of a scrambled bundle file.
inline constexpr std::string_view m_EncryptSign = "WZMB";

// Byte or unit input that may be missing (the C# callers' null), borrowed for the call.
using MaybeBytes = std::optional<std::span<const std::uint8_t>>;
using MaybeUnits = std::optional<std::span<const std::uint16_t>>;

// --- Bundle scrambling (key: the setting "bundle_key_byte", 0-255) ---

// A marked file: the bytes after the marker, unscrambled. Anything else comes back as it is (an
// information line names the head it found; fewer than 4 bytes pass silently). A marked file
// with no usable key setting comes back as it is, with an error line.
std::vector<std::uint8_t> DecryptBundleFile(std::vector<std::uint8_t> bytes);
// Opens a bundle's bytes, unscrambled first when they carry the marker. Fails when they are no
// bundle; for scrambled bytes the message adds that the key byte may be wrong.
platform::Result<std::shared_ptr<platform::AssetBundle>> OpenBundle(
    std::vector<std::uint8_t> bytes);
// The same in a stepwise task (done at once), unscrambling only when descramble is set; a failure
// is logged, the key hint as a line of its own.
std::shared_ptr<platform::AssetBundleCreateRequest> OpenBundleAsync(std::vector<std::uint8_t> bytes,
                                                                    bool descramble = true);
// Writes marker + scrambled source to destination (atomically replaced) and answers the written
// length. A source that already carries the marker is left alone: nothing is written and the
// answer is its length. -1 when the source cannot be read, the destination cannot be written or
// the key setting is unusable (an error line says which). The source is deleted, when asked,
// only after the destination is complete, and never when both are the same file.
int EncryptBundleFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                      bool deleteSource);
// XOR the first count bytes in place with the key byte; the two are the same operation.
void EncryptResData(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t key);
void DecryptResData(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t key);
std::optional<std::uint8_t> BundleKeyByte();

// --- Byte substitution with an additive checksum (tables: SubstitutionTables) ---

// Substitutes bytes[start, nLen) and answers the checksum byte. Throws SubstitutionTableError
// when the table settings are refused and std::out_of_range for a range outside bytes.
std::uint8_t EncryptData(std::span<std::uint8_t> bytes, std::size_t start, std::size_t nLen);
// Undoes EncryptData; true when the checksum matches.
[[nodiscard]] bool DecryptData(std::span<std::uint8_t> bytes, std::size_t start, std::size_t nLen,
                               std::uint8_t checksum);

// --- User-id token (settings "web_pid_sign", "web_pid_key_start", "web_pid_key_step") ---

// Upper-case hex of the id's 4 bytes (least significant first) and the sign, XOR-ed with a running
// key. Empty (with an error line) when the settings are unusable.
std::string EncryptWebPID(std::int32_t userId);
// True when the token carries the sign; userId is 0 for tokens under 10 characters or with a
// character that is not a hexadecimal digit.
[[nodiscard]] bool DecryptWebPID(std::string_view token, std::int32_t& userId);

// --- GBK (code page 936) ---

// Units as bytes (least significant first) up to the first 0 unit, written as one 0 byte. Empty
// for missing input or input over MAX_CHAR_COUNT.
std::vector<std::uint8_t> GBK_To_UTF16(MaybeBytes bytes);
// GBK bytes of the units up to the first 0 unit, then a 0 byte. Empty for missing input or more
// than MAX_CHAR_COUNT units.
std::vector<std::uint8_t> UTF16_To_GBK(MaybeUnits units);
std::vector<std::uint8_t> StringToGBKArray(std::string_view text);
// GBK to text, stripped of NULs and then of white space at both ends.
std::string GBKArrayToString(MaybeBytes bytes);
// Units taken as GBK byte pairs (least significant first), then GBKArrayToString.
std::string ShotArrayToString(MaybeUnits units);

// --- Other conversions. Text is UTF-8; the default text encoding is UTF-8. Missing input logs
// the warning "data is null!" and answers "" ---

std::string ByteArrayToString(MaybeBytes bytes);       // UTF-16LE, stripped
std::string ByteArrayDefaultString(MaybeBytes bytes);  // default encoding, stripped
std::vector<std::uint8_t> StringDefaultByteArray(std::string_view text);
std::vector<std::uint8_t> StringToByteArray(std::string_view text);  // UTF-16LE
// Exactly length bytes: the UTF-16LE bytes, cut or zero-filled.
std::vector<std::uint8_t> StringToByteArray(std::string_view text, std::size_t length);
std::vector<std::uint8_t> Shorts2Bytes(std::span<const std::uint16_t> units);
std::array<std::uint8_t, 2> getBytes(std::uint16_t unit, bool bigEndian);
// An odd last byte pairs with 0.
std::vector<std::uint16_t> ShortConverter(std::span<const std::uint8_t> bytes);
// Units as bytes up to the first 0 unit, written as one 0 byte.
std::vector<std::uint8_t> ByteConverter(std::span<const std::uint16_t> units);
std::vector<std::uint8_t> ByteConverter(std::span<const std::uint8_t> bytes);
std::size_t Wcslen_UTF16(std::span<const std::uint16_t> units);

constexpr std::uint8_t ReturnFrontValueInByte(std::uint8_t value) {
    return value >> 4;
}
constexpr std::uint8_t ReturnBackValueInByte(std::uint8_t value) {
    return value & 0x0F;
}
constexpr std::uint8_t ReturnFrontValueInShort(std::uint16_t value) {
    return value >> 8;
}
constexpr std::uint8_t ReturnBackValueInShort(std::uint16_t value) {
    return value & 0xFF;
}

std::string AddStringColor(std::string_view content, std::string_view colour);
// Characters that take more than one byte in the default encoding.
int CalculateString(std::string_view text);

// --- Digests ---

// Standard Base64 of the UTF-8 bytes with every "+" written "%2b".
std::string Base64Encode(std::string_view text);
// Lower-case MD5 hex; empty text stays empty.
std::string Encrypt(std::string_view text);
std::string EncryptByMD5(std::string_view text);
// The 32 digit bytes of EncryptByMD5 and a 0 byte.
std::vector<std::uint8_t> EncryptPwd(std::string_view text);

// --- Local time. Stamps count seconds from the 1970 epoch taken into the local zone ---

std::int32_t GetLocSystemTime();
std::int32_t DateTimeToStamp(std::chrono::system_clock::time_point time);
// Nothing when the text is not a decimal number.
std::optional<std::chrono::system_clock::time_point> StampToDateTime(std::string_view text);

// --- The platform ---

bool CheckIsMobilePlatform();

}  // namespace Engine::SystemManager
