/*
 * Converts between GBK bytes and UTF-16 units through two lookup tables. When decoding, a byte
 * below 0x80 stands for itself, while a higher one takes the next byte as its trail and the pair
 * picks a table entry. Both directions stop at the first 0. Missing input is logged, but input
 * over the limit gives an empty result without a log line.
 */
#include "engine/toolbox/SystemManager.h"

#include "engine/toolbox/GbkTables.h"
#include "engine/toolbox/detail/MissingInput.h"
#include "net/codec/TextEncoding.h"

namespace Engine::SystemManager {
namespace {

// GBK bytes as units, up to (not including) the first 0 unit.
std::u16string GbkUnits(std::span<const std::uint8_t> bytes) {
    const auto& table = Tab_GBK_To_UTF16::m_aCharTable_GBK_To_UTF16();
    std::u16string units;
    units.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::uint8_t lead = bytes[i];
        char16_t unit = lead;
        if (lead >= 0x80) {
            std::uint8_t trail = i + 1 < bytes.size() ? bytes[++i] : 0;
            // The lead byte is the low half of the index: lead B0 with trail A1 reads entry
            // 0xA1B0. A lead byte at the very end is paired with 0.
            unit = table[lead + 256 * trail];
        }
        // Tested after the lookup, so a pair that the table maps to 0 ends the text just as a 0
        // byte does.
        if (unit == 0) break;
        units += unit;
    }
    return units;
}

}  // namespace

std::vector<std::uint8_t> GBK_To_UTF16(MaybeBytes bytes) {
    if (!bytes) {
        detail::MissingWarning();
        return {};
    }
    if (bytes->size() > MAX_CHAR_COUNT) return {};
    const auto& table = Tab_GBK_To_UTF16::m_aCharTable_GBK_To_UTF16();
    const auto& in = *bytes;
    // Sized for the worst case, two bytes out for each single byte in, plus the closing 0. The
    // writes through the pointer below are not bounds-checked and depend on this size.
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

std::vector<std::uint8_t> UTF16_To_GBK(MaybeUnits units) {
    if (!units) {
        detail::MissingWarning();
        return {};
    }
    // Counted up to the first 0 unit, so the limit applies to the text before it and not to the
    // whole span.
    std::size_t count = Wcslen_UTF16(*units);
    if (count > MAX_CHAR_COUNT) return {};
    const auto& table = Tab_UTF16_To_GBK::m_aCharTable_UTF16_To_GBK();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count * 2 + 1);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t value = table[(*units)[i]];
        // Low byte first, matching the index order used for decoding: an entry of 0xA1B0 is
        // written as B0 A1. Entries below 0x100 take one byte.
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        if (value >= 0x100) bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    bytes.push_back(0);
    return bytes;
}

// Text after an embedded NUL is dropped, because UTF16_To_GBK stops there.
std::vector<std::uint8_t> StringToGBKArray(std::string_view text) {
    auto units = Net::Utf8ToUtf16(text);
    return UTF16_To_GBK(std::span<const std::uint16_t>(
        reinterpret_cast<const std::uint16_t*>(units.data()), units.size()));
}

std::string GBKArrayToString(MaybeBytes bytes) {
    if (!bytes) return Net::Utf16ToUtf8(detail::MissingWarning());
    if (bytes->size() > MAX_CHAR_COUNT) return {};
    return Net::Utf16ToUtf8(Net::StripNulsAndTrim(GbkUnits(*bytes)));
}

std::string ShotArrayToString(MaybeUnits units) {
    if (!units) return Net::Utf16ToUtf8(detail::MissingWarning());
    // The limit is now checked against bytes, so more than 50000 units give an empty string.
    return GBKArrayToString(Shorts2Bytes(*units));
}

}  // namespace Engine::SystemManager
