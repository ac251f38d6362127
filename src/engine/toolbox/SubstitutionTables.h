// The byte substitution pair behind SystemManager's EncryptData and DecryptData, read from the
// settings "data_encrypt_map" and "data_decrypt_map" (512 hexadecimal digits each).
#pragma once

#include "platform/storage/Settings.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Engine {

// The settings hold no usable pair: missing, malformed, not a permutation, or not each other's
// inverse. The message names the setting, never its value.
class SubstitutionTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SubstitutionTables {
    std::array<std::uint8_t, 256> s_abyEncryptMap;
    std::array<std::uint8_t, 256> s_abyDecryptMap;

    // Throws SubstitutionTableError unless the two maps are inverse permutations.
    static SubstitutionTables Load(const platform::Settings& settings);
    // Loaded from Settings::Current() on first use; a refused pair is refused again on each call.
    static const SubstitutionTables& Current();
};

}  // namespace Engine
