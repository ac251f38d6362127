#include "net/codec/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <string_view>

namespace Net {
namespace {

constexpr std::array<bool, 256> kAlphabet = [] {
    std::array<bool, 256> table{};
    for (unsigned char c :
         std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"))
        table[c] = true;
    return table;
}();

// EVP_EncodeBlock and EVP_DecodeBlock take int lengths; larger inputs go in whole groups.
constexpr std::size_t kGroupLimit = 3 * (1u << 28);

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // One byte more for the NUL the block encoder writes after the text.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t out = 0;
    for (std::size_t at = 0; at < bytes.size(); at += kGroupLimit) {
        std::size_t n = std::min(kGroupLimit, bytes.size() - at);
        out += EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()) + out,
                               bytes.data() + at, static_cast<int>(n));
    }
    text.resize(out);
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    // The block decoder refuses every character outside the alphabet except three it tolerates:
    // '=' anywhere, white space before the text and line ends after it. Those are refused here.
    if (text.empty()) return std::vector<std::uint8_t>{};
    std::string_view body = text.substr(0, text.size() - padding);
    if (body.find('=') != std::string_view::npos) return std::nullopt;
    if (!kAlphabet[static_cast<unsigned char>(text.front())] && text.front() != '=')
        return std::nullopt;
    if (!kAlphabet[static_cast<unsigned char>(text.back())] && text.back() != '=')
        return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    std::size_t out = 0;
    constexpr std::size_t kTextLimit = kGroupLimit / 3 * 4;
    for (std::size_t at = 0; at < text.size(); at += kTextLimit) {
        std::size_t n = std::min(kTextLimit, text.size() - at);
        int written = EVP_DecodeBlock(bytes.data() + out,
                                      reinterpret_cast<const unsigned char*>(text.data() + at),
                                      static_cast<int>(n));
        if (written < 0) return std::nullopt;
        out += written;
    }
    bytes.resize(out - padding);
    return bytes;
}

}  // namespace Net
