// Cipher text from outside: refused with CipherError or deciphered, never anything else.
#include "FuzzSettings.h"
#include "net/codec/EncryptionAlgorithm.h"

#include <cstdlib>

CT_FUZZ_SETTINGS

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto plain = Net::EncryptionAlgorithm::myDecrypt(text);
        if (Net::EncryptionAlgorithm::myDecrypt(Net::EncryptionAlgorithm::myEncrypt(plain)) !=
            plain)
            std::abort();
    } catch (const Net::CipherError&) {
    }
    return 0;
}
