// Standard Base64 (RFC 4648: '+', '/', '=' padding, no line breaks) on libcrypto.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Net {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Nothing for text that is not canonical padded Base64 (white space included).
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace Net
