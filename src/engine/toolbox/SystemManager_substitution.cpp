/*
 * Substitutes bytes in place through the configured tables and ties them to a one-byte additive
 * checksum. Both directions check the range before changing anything and sum the plain values, so
 * encrypting adds before the lookup and decrypting adds after it.
 */
#include "engine/toolbox/SystemManager.h"

#include "engine/toolbox/SubstitutionTables.h"

#include <stdexcept>
#include <string>

namespace Engine::SystemManager {
namespace {

void RequireRange(std::span<std::uint8_t> bytes, std::size_t start, std::size_t end) {
    if (start > end || end > bytes.size())
        throw std::out_of_range("the range [" + std::to_string(start) + ", " + std::to_string(end) +
                                ") is outside the " + std::to_string(bytes.size()) + " bytes");
}

}  // namespace

std::uint8_t EncryptData(std::span<std::uint8_t> bytes, std::size_t start, std::size_t nLen) {
    RequireRange(bytes, start, nLen);
    const auto& map = SubstitutionTables::Current().s_abyEncryptMap;
    std::uint8_t sum = 0;
    // nLen is an end index, not a length: start 4 with nLen 10 covers six bytes.
    for (std::size_t i = start; i < nLen; ++i) {
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
        bytes[i] = map[bytes[i]];
    }
    // Plain bytes 200 and 100 add up to 300, which wraps to 44, so the answer is 212. DecryptData
    // starts from 212 and wraps back to 0.
    return static_cast<std::uint8_t>(256 - sum);
}

bool DecryptData(std::span<std::uint8_t> bytes, std::size_t start, std::size_t nLen,
                 std::uint8_t checksum) {
    RequireRange(bytes, start, nLen);
    const auto& map = SubstitutionTables::Current().s_abyDecryptMap;
    std::uint8_t sum = checksum;
    for (std::size_t i = start; i < nLen; ++i) {
        bytes[i] = map[bytes[i]];
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
    }
    // The bytes stay substituted even when the answer is false.
    return sum == 0;
}

}  // namespace Engine::SystemManager
