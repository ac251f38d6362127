// The two 65,536-entry GBK (code page 936) tables, built from the C library's CP936 converter on
// first use. Safe to reach from any thread.
#pragma once

#include <array>
#include <cstdint>

namespace Engine {

using CharTable = std::array<std::uint16_t, 65536>;

struct Tab_GBK_To_UTF16 {
    // Index: lead byte + 256 x trail byte (trail 0: the lead byte alone). Value: the UTF-16 unit,
    // or 0x3F ("?") where the code page has none.
    static const CharTable& m_aCharTable_GBK_To_UTF16();
};

struct Tab_UTF16_To_GBK {
    // Index: the UTF-16 unit. Value: below 0x100 a single byte; otherwise the lead byte in the low
    // 8 bits and the trail byte in the high 8 bits; 0x3F where the code page has none.
    static const CharTable& m_aCharTable_UTF16_To_GBK();
};

}  // namespace Engine
