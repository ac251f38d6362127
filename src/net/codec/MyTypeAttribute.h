// The per-field annotation of the struct codec: the fixed element count of an array field.
#pragma once

#include <cstdint>

namespace Net {

// For a two-dimensional byte array the value holds the row count in bits 8-15 and the column count
// in bits 0-7. 0 or 1 means the field has no fixed count.
struct MyTypeAttribute {
    std::int32_t m_thePet = 0;

    constexpr std::int32_t Pet() const { return m_thePet; }
};

}  // namespace Net
