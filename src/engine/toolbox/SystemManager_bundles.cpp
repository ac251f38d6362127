/*
 * Scrambles bundle files by XOR with one key byte behind a four-byte marker, reverses that, and
 * opens the result as an asset bundle. Writing checks for the marker, fetches the key, XORs the
 * body in memory and replaces the destination with marker plus body; reading checks the marker,
 * drops it and applies the same XOR. The key is looked up in the settings on each use. Without a
 * usable key the reading side passes the bytes on unchanged, while the writing side gives up.
 */
#include "engine/toolbox/SystemManager.h"

#include "net/codec/TextEncoding.h"
#include "platform/Log.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/storage/ReplaceFile.h"
#include "platform/storage/Settings.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace Engine::SystemManager {
namespace {

using platform::Log;

std::u16string HeadText(std::span<const std::uint8_t> head) {
    return Net::StripNulsAndTrim(Net::Utf8ToUtf16(Net::DecodeUtf8(head)));
}

// The size test must come first, because taking the first four bytes of a shorter span is
// undefined.
bool HasMarker(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= m_EncryptSign.size() &&
           HeadText(bytes.first(m_EncryptSign.size())) == u"WZMB";
}

// A bundle scrambled under another key descrambles into noise, which libzip only calls "Not a
// zip archive".
constexpr std::string_view kMaybeWrongKey =
    "; it was scrambled, so the key byte (setting bundle_key_byte) may be wrong";

std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::optional<std::uint8_t> BundleKeyByte() {
    auto key = platform::Settings::Current().GetInt("bundle_key_byte");
    // Checked before the narrowing cast, which would turn 256 into 0.
    if (!key || *key < 0 || *key > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*key);
}

void EncryptResData(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t key) {
    // A count beyond the span is cut to its size, so the loops below stay inside it.
    count = std::min(count, bytes.size());
    // Eight bytes at a time; bundles are megabytes.
    const std::uint64_t pattern = 0x0101010101010101ull * key;
    // The multiplication above copies the key into each of the eight bytes (0x5A becomes
    // 0x5A5A5A5A5A5A5A5A), so the machine's byte order does not matter. With a count of 19 the
    // first loop covers bytes 0 to 15 and the second one 16 to 18.
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        // Copied with memcpy because the span may start at any address, and reading it through a
        // 64-bit pointer would be undefined.
        std::memcpy(&word, bytes.data() + i, 8);
        word ^= pattern;
        std::memcpy(bytes.data() + i, &word, 8);
    }
    for (; i < count; ++i)
        bytes[i] ^= key;
}

void DecryptResData(std::span<std::uint8_t> bytes, std::size_t count, std::uint8_t key) {
    EncryptResData(bytes, count, key);
}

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
    // Only the body was XOR-ed, so the marker is cut off before the key is applied.
    std::vector<std::uint8_t> plain(bytes.begin() + m_EncryptSign.size(), bytes.end());
    DecryptResData(plain, plain.size(), *key);
    return plain;
}

platform::Result<std::shared_ptr<platform::AssetBundle>> OpenBundle(
    std::vector<std::uint8_t> bytes) {
    // Asked before the bytes are moved away below. It is also true when the key is missing and the
    // bytes stay scrambled, so a failed open carries the hint in that case too.
    bool marked = HasMarker(bytes);
    auto bundle = platform::AssetBundle::LoadFromMemory(marked ? DecryptBundleFile(std::move(bytes))
                                                               : std::move(bytes));
    if (!bundle.Ok() && marked) return platform::Fail(bundle.Error() + std::string(kMaybeWrongKey));
    return bundle;
}

std::shared_ptr<platform::AssetBundleCreateRequest> OpenBundleAsync(std::vector<std::uint8_t> bytes,
                                                                    bool descramble) {
    // With descramble off the bytes go in untouched and the key hint is not logged, even for a
    // marked file.
    bool marked = descramble && HasMarker(bytes);
    auto open = platform::AssetBundleCreateRequest::LoadFromMemoryAsync(
        descramble ? DecryptBundleFile(std::move(bytes)) : std::move(bytes));
    if (!open->assetBundle() && marked)
        Log::Error("the bundle does not open after descrambling{}", kMaybeWrongKey);
    return open;
}

int EncryptBundleFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                      bool deleteSource) {
    // The limit leaves room for the marker, so the written length still fits the int that is
    // answered.
    platform::FileRead read =
        platform::ReadWholeFile(source, static_cast<std::size_t>(INT_MAX) - m_EncryptSign.size());
    if (read.status == platform::FileRead::Status::TooLarge) {
        Log::Error("EncryptBundleFile: {} is too large for a bundle", source.string());
        return -1;
    }
    if (read.status != platform::FileRead::Status::Read) {
        Log::Error("EncryptBundleFile: cannot read {}", source.string());
        return -1;
    }
    // A view of read.text itself: the XOR below changes that text in place, and the same text is
    // then handed to ReplaceFile.
    std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(read.text.data()),
                                  read.text.size());
    // A second pass would put another marker in front and scramble the first one into the body, so
    // a marked file is answered before the key is looked up.
    if (bytes.size() > m_EncryptSign.size() && HasMarker(bytes))
        return static_cast<int>(bytes.size());
    auto key = BundleKeyByte();
    if (!key) {
        Log::Error("EncryptBundleFile: the setting bundle_key_byte is missing or not 0-255");
        return -1;
    }
    EncryptResData(bytes, bytes.size(), *key);
    auto marker = Net::AsBytes(m_EncryptSign);
    // Durable before the source may go.
    const platform::Result<void> written =
        platform::ReplaceFile(destination, {AsText(marker), read.text});
    if (!written.Ok()) {
        Log::Error("EncryptBundleFile: cannot write {}: {}", destination.string(), written.Error());
        return -1;
    }
    std::error_code error;
    // Compares the files rather than the spelling of the paths, so a source reached by another
    // path to the destination is not deleted.
    if (deleteSource && !std::filesystem::equivalent(source, destination, error)) {
        std::filesystem::remove(source, error);
        // Only a warning, because the destination is complete and its length is still the right
        // answer.
        if (error) Log::Warning("EncryptBundleFile: cannot delete {}", source.string());
    }
    return static_cast<int>(marker.size() + bytes.size());
}

}  // namespace Engine::SystemManager
