/*
 * Converts bytes to padded Base64 text and back through OpenSSL's block functions. Both directions
 * work in chunks of whole groups (three bytes, four characters), so padding can arise only in the
 * last chunk. Decoding checks length and characters before the library sees the text.
 */
#include "net/Base64.h"

#include <openssl/evp.h>

namespace Net {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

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
    // The scan stops where the counted padding starts, so a third '=' or one in the middle is
    // refused as outside the alphabet.
    for (std::size_t i = 0; i + padding < text.size(); ++i)
        if (!IsAlphabet(text[i])) return std::nullopt;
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
    // The block decoder reads '=' as zero bits and still counts the byte: TQ== gives out 3, and
    // taking off its padding of 2 leaves one byte.
    bytes.resize(out - padding);
    return bytes;
}

}  // namespace Net
