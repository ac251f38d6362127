// Request-signing digest and the symmetric text cipher used for files the client writes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Net {

// The cipher refused its input or its key (bad Base64, bad block length, bad padding, missing or
// malformed key setting). The message never contains the key.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace EncryptionAlgorithm {

// MD5 of the UTF-8 bytes as 32 upper-case hexadecimal digits.
std::string UserMd5(std::string_view text);

// AES-256-ECB with PKCS#7 padding over the UTF-8 bytes, as standard Base64. The key is the
// setting "cipher_key" (32 ASCII letters).
std::string myEncrypt(std::string_view text);
// The inverse of myEncrypt; throws CipherError on input the cipher refuses.
std::string myDecrypt(std::string_view text);

// The same with an explicit 32-byte key.
std::string myEncrypt(std::string_view text, std::string_view key);
std::string myDecrypt(std::string_view text, std::string_view key);

}  // namespace EncryptionAlgorithm
}  // namespace Net
