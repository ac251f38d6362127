// UTF-8 and UTF-16 conversions with the replacement rules of the framework's text type: malformed
// input becomes U+FFFD, never an error.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Net {

// The bytes of a text, borrowed from it.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Bytes taken as UTF-8: valid sequences kept, each malformed one replaced by U+FFFD.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);
std::u16string Utf8ToUtf16(std::string_view text);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// The white space that text trimming removes (the Unicode white-space characters of the BMP).
bool IsWhiteSpace(char16_t unit);
// Removes every NUL unit, then white space at both ends.
std::u16string StripNulsAndTrim(std::u16string_view units);

}  // namespace Net
