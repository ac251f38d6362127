/*
 * Parses two settings of hexadecimal digits into 256-entry byte maps and accepts them only as a
 * matching pair. Load reads both maps, proves that the first holds no value twice, then proves
 * that the second leads each value back; a failure throws before a caller sees a table. Current
 * keeps one loaded pair for the rest of the run, so later changes to the settings are not picked
 * up.
 */
#include "engine/toolbox/SubstitutionTables.h"

#include <string>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::array<std::uint8_t, 256> ReadMap(const platform::Settings& settings, const char* key) {
    auto text = settings.GetString(key);
    if (!text) throw SubstitutionTableError(std::string("the setting ") + key + " is missing");
    if (text->size() != 512)
        throw SubstitutionTableError(std::string("the setting ") + key +
                                     " must hold 256 bytes as 512 hexadecimal digits");
    std::array<std::uint8_t, 256> map{};
    for (std::size_t i = 0; i < 256; ++i) {
        // The high digit comes first: "3F" at positions 2i and 2i + 1 gives 3 * 16 + 15 = 63 as
        // entry i.
        int high = HexDigit((*text)[2 * i]);
        int low = HexDigit((*text)[2 * i + 1]);
        if (high < 0 || low < 0)
            throw SubstitutionTableError(std::string("the setting ") + key +
                                         " holds a character that is not a hexadecimal digit");
        map[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return map;
}

}  // namespace

SubstitutionTables SubstitutionTables::Load(const platform::Settings& settings) {
    SubstitutionTables tables{ReadMap(settings, "data_encrypt_map"),
                              ReadMap(settings, "data_decrypt_map")};
    // 256 entries without a repeat must cover all 256 values, so looking for repeats is enough to
    // prove a permutation.
    std::array<bool, 256> seen{};
    for (std::uint8_t value : tables.s_abyEncryptMap) {
        if (seen[value])
            throw SubstitutionTableError(
                "the setting data_encrypt_map is not a permutation (a byte appears twice)");
        seen[value] = true;
    }
    // The encrypt map is a permutation by now, so this walk reaches each decrypt entry once and
    // that map needs no repeat check of its own.
    for (std::size_t i = 0; i < 256; ++i)
        if (tables.s_abyDecryptMap[tables.s_abyEncryptMap[i]] != i)
            throw SubstitutionTableError(
                "the settings data_encrypt_map and data_decrypt_map are not inverse maps");
    return tables;
}

const SubstitutionTables& SubstitutionTables::Current() {
    // A static whose initialiser throws counts as not initialised, so the next call runs Load
    // again.
    static const SubstitutionTables tables = Load(platform::Settings::Current());
    return tables;
}

}  // namespace Engine
