/*
 * Puts MD5 and Base64 results into the text forms the toolbox hands out. The digest functions
 * share LowerHexMd5 and differ in how they treat empty text and in whether they answer text or
 * bytes.
 */
#include "engine/toolbox/SystemManager.h"

#include "net/codec/Base64.h"
#include "net/codec/EncryptionAlgorithm.h"
#include "net/codec/TextEncoding.h"

#include <algorithm>
#include <cctype>

namespace Engine::SystemManager {
namespace {

std::string LowerHexMd5(std::string_view text) {
    std::string hex = Net::EncryptionAlgorithm::UserMd5(text);
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    return hex;
}

}  // namespace

std::string Base64Encode(std::string_view text) {
    std::string encoded = Net::Base64Encode(Net::AsBytes(text));
    std::string out;
    out.reserve(encoded.size());
    for (char c : encoded) {
        // Form decoding reads a bare "+" as a space, hence the escape; "/" and "=" pass unchanged.
        if (c == '+') {
            out += "%2b";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Encrypt(std::string_view text) {
    return text.empty() ? std::string() : LowerHexMd5(text);
}

std::string EncryptByMD5(std::string_view text) {
    // Empty text is hashed here, unlike in Encrypt.
    return LowerHexMd5(text);
}

std::vector<std::uint8_t> EncryptPwd(std::string_view text) {
    return StringToGBKArray(EncryptByMD5(text));
}

}  // namespace Engine::SystemManager
