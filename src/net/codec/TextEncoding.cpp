#include "net/codec/TextEncoding.h"

#include <algorithm>
#include <cstring>

namespace Net {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at bytes[i], advancing i; malformed input yields U+FFFD and advances past
// the longest valid prefix (at least one byte).
char32_t NextCodePoint(std::span<const std::uint8_t> bytes, std::size_t& i) {
    std::uint8_t lead = bytes[i++];
    if (lead < 0x80) return lead;
    int extra;
    char32_t cp;
    char32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= bytes.size() || (bytes[i] & 0xC0) != 0x80) return kReplacement;
        char32_t next = (cp << 6) | (bytes[i] & 0x3F);
        // Reject overlong forms, surrogates and values past U+10FFFF as soon as they show.
        if (k == 0 && ((extra == 2 && lead == 0xE0 && bytes[i] < 0xA0) ||
                       (extra == 2 && lead == 0xED && bytes[i] > 0x9F) ||
                       (extra == 3 && lead == 0xF0 && bytes[i] < 0x90) ||
                       (extra == 3 && lead == 0xF4 && bytes[i] > 0x8F)))
            return kReplacement;
        cp = next;
        ++i;
    }
    return cp < min ? kReplacement : cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    // Valid runs, the common case, are copied in bulk; only malformed sequences are rewritten.
    std::string out;
    out.reserve(bytes.size());
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Skip ASCII eight bytes at a time.
        std::uint64_t word;
        if (i + 8 <= bytes.size() &&
            (std::memcpy(&word, bytes.data() + i, 8), (word & 0x8080808080808080ull) == 0)) {
            i += 8;
            continue;
        }
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t start = i;
        char32_t cp = NextCodePoint(bytes, i);
        if (cp == kReplacement && !(i - start == 3 && bytes[start] == 0xEF &&
                                    bytes[start + 1] == 0xBF && bytes[start + 2] == 0xBD)) {
            out.append(reinterpret_cast<const char*>(bytes.data()) + runStart, start - runStart);
            AppendUtf8(out, kReplacement);
            runStart = i;
        }
    }
    out.append(reinterpret_cast<const char*>(bytes.data()) + runStart, bytes.size() - runStart);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    auto bytes = AsBytes(text);
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = NextCodePoint(bytes, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (cp >> 10));
            out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

bool IsWhiteSpace(char16_t u) {
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
           u == 0x205F || u == 0x3000;
}

std::u16string StripNulsAndTrim(std::u16string_view units) {
    std::u16string out;
    out.reserve(units.size());
    std::copy_if(units.begin(), units.end(), std::back_inserter(out),
                 [](char16_t u) { return u != 0; });
    auto first = std::find_if_not(out.begin(), out.end(), IsWhiteSpace);
    auto last = std::find_if_not(out.rbegin(), out.rend(), IsWhiteSpace).base();
    return first < last ? std::u16string(first, last) : std::u16string();
}

}  // namespace Net
