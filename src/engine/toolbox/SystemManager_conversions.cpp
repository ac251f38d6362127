/*
 * Moves text between UTF-8 strings, 16-bit units and raw bytes, with the least significant byte
 * first unless getBytes is asked for the other order. Bytes that become text pass through UTF-16,
 * where NULs and outer white space are stripped, and are then written as UTF-8. Missing input goes
 * through MissingWarning, which the GBK conversions share. Nothing here keeps state between calls.
 */
#include "engine/toolbox/SystemManager.h"

#include "engine/toolbox/detail/MissingInput.h"
#include "net/codec/TextEncoding.h"
#include "platform/Log.h"

#include <algorithm>

namespace Engine::SystemManager {
namespace {

// UTF-16LE bytes as units; an odd last byte becomes U+FFFD, as the text type decodes it.
std::u16string Utf16LeUnits(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    // Testing i + 1 rather than size - 1 keeps empty input from wrapping round. The bytes 41 00 42
    // give "A" here, and the leftover 42 becomes the replacement character below.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    if (bytes.size() % 2) units += u'\uFFFD';
    return units;
}

}  // namespace

std::u16string detail::MissingWarning() {
    platform::Log::Warning("data is null!");
    return {};
}

std::string ByteArrayToString(MaybeBytes bytes) {
    if (!bytes) return Net::Utf16ToUtf8(detail::MissingWarning());
    return Net::Utf16ToUtf8(Net::StripNulsAndTrim(Utf16LeUnits(*bytes)));
}

std::string ByteArrayDefaultString(MaybeBytes bytes) {
    if (!bytes) return Net::Utf16ToUtf8(detail::MissingWarning());
    return Net::Utf16ToUtf8(Net::StripNulsAndTrim(Net::Utf8ToUtf16(Net::DecodeUtf8(*bytes))));
}

// The text is already in the default encoding, so its bytes are copied without conversion and no
// closing 0 is added.
std::vector<std::uint8_t> StringDefaultByteArray(std::string_view text) {
    auto bytes = Net::AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> StringToByteArray(std::string_view text) {
    auto units = Net::Utf8ToUtf16(text);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    // "A" becomes 41 00. A character above U+FFFF takes two units and so four bytes.
    for (char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::vector<std::uint8_t> StringToByteArray(std::string_view text, std::size_t length) {
    auto bytes = StringToByteArray(text);
    // Cuts by bytes, not by units: "AB" with a length of 3 gives 41 00 42, and with a length of 6
    // it gives 41 00 42 00 00 00.
    bytes.resize(length, 0);
    return bytes;
}

// Unlike ByteConverter, this keeps going past 0 units and writes them as two bytes, so the result
// is exactly twice as long as the input.
std::vector<std::uint8_t> Shorts2Bytes(std::span<const std::uint16_t> units) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (std::uint16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::array<std::uint8_t, 2> getBytes(std::uint16_t unit, bool bigEndian) {
    auto low = static_cast<std::uint8_t>(unit & 0xFF);
    auto high = static_cast<std::uint8_t>(unit >> 8);
    return bigEndian ? std::array{high, low} : std::array{low, high};
}

std::vector<std::uint16_t> ShortConverter(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint16_t> units;
    // Rounded up, since an odd last byte still makes a unit: 01 02 03 gives 0x0201 and 0x0003.
    units.reserve((bytes.size() + 1) / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint16_t high = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        units.push_back(static_cast<std::uint16_t>(bytes[i] | high << 8));
    }
    return units;
}

std::vector<std::uint8_t> ByteConverter(std::span<const std::uint16_t> units) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (std::uint16_t unit : units) {
        // The end is a single byte, so the result has an odd length: the units 0x0041, 0, 0x0042
        // give 41 00 00. Input without a 0 unit gets no closing byte at all.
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

std::size_t Wcslen_UTF16(std::span<const std::uint16_t> units) {
    // Without a 0 unit, find answers the end and the result is the full size, so the input need
    // not be terminated.
    return static_cast<std::size_t>(std::find(units.begin(), units.end(), 0) - units.begin());
}

std::string AddStringColor(std::string_view content, std::string_view colour) {
    // "Hi" with the colour "FF0000" gives "[FF0000]Hi[-]". Brackets inside the content are not
    // escaped.
    return "[" + std::string(colour) + "]" + std::string(content) + "[-]";
}

int CalculateString(std::string_view text) {
    auto units = Net::Utf8ToUtf16(text);
    int count = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // UTF-8 spends one byte only on characters below 0x80. "a" followed by U+4E2D and U+1F600
        // therefore counts 2, the last one being a surrogate pair; a surrogate without its partner
        // counts as one.
        if (units[i] >= 0x80) ++count;
        // A surrogate pair is one character.
        if (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() &&
            units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            ++i;
    }
    return count;
}

}  // namespace Engine::SystemManager
