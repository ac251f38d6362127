#include "net/codec/EncryptionAlgorithm.h"

#include "net/codec/Base64.h"
#include "net/codec/TextEncoding.h"
#include "platform/storage/Settings.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <vector>

namespace Net::EncryptionAlgorithm {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr int kBlock = 16;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::string CipherKey() {
    auto key = platform::Settings::Current().GetString("cipher_key");
    if (!key) throw CipherError("the setting cipher_key is missing");
    return *key;
}

// One pass of AES-256-ECB with PKCS#7 over input, in either direction.
std::vector<std::uint8_t> Run(bool encrypt, std::span<const std::uint8_t> input,
                              std::string_view key) {
    if (key.size() != kKeyBytes) throw CipherError("the cipher key must be 32 bytes");
    if (input.size() > static_cast<std::size_t>(INT_MAX - kBlock))
        throw CipherError("the cipher input is too large");
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) throw CipherError("the cipher context could not be created");
    auto keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr,
                          encrypt ? 1 : 0) != 1)
        throw CipherError("the cipher could not be initialised");
    std::vector<std::uint8_t> output(input.size() + kBlock);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CipherError(encrypt ? "the text could not be enciphered"
                                  : "the cipher text is not a whole number of blocks or is "
                                    "badly padded (wrong key?)");
    output.resize(written + last);
    return output;
}

}  // namespace

std::string UserMd5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw CipherError("the MD5 digest failed");
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

std::string myEncrypt(std::string_view text, std::string_view key) {
    return Base64Encode(Run(true, AsBytes(text), key));
}

std::string myDecrypt(std::string_view text, std::string_view key) {
    auto cipher = Base64Decode(text);
    if (!cipher) throw CipherError("the cipher text is not valid Base64");
    return DecodeUtf8(Run(false, *cipher, key));
}

std::string myEncrypt(std::string_view text) {
    return myEncrypt(text, CipherKey());
}

std::string myDecrypt(std::string_view text) {
    return myDecrypt(text, CipherKey());
}

}  // namespace Net::EncryptionAlgorithm
