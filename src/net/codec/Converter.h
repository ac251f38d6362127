// Byte-order helpers for wire values: the wire is big-endian, the host may be either.
#pragma once

#include <bit>
#include <cstdint>

namespace Net::Converter {

namespace detail {
// Goes through an unsigned integer of the same width, so signed and floating values have their
// bytes reversed without any numeric conversion: 0x1234 becomes 0x3412.
template <class T>
constexpr T Reverse(T x) {
    if constexpr (sizeof(T) == 2) {
        return std::bit_cast<T>(__builtin_bswap16(std::bit_cast<std::uint16_t>(x)));
    } else if constexpr (sizeof(T) == 4) {
        return std::bit_cast<T>(__builtin_bswap32(std::bit_cast<std::uint32_t>(x)));
    } else {
        // Depends on T, so it stops compilation only when a type of another size, such as a single
        // byte, is used.
        static_assert(sizeof(T) == 8);
        return std::bit_cast<T>(__builtin_bswap64(std::bit_cast<std::uint64_t>(x)));
    }
}
// Applying it twice gives back the original, which is why the same call serves for writing a wire
// value and for reading one.
template <class T>
constexpr T IfLittleHost(T x) {
    return std::endian::native == std::endian::little ? Reverse(x) : x;
}
// The mirror case: on a little-endian host the value passes through unchanged.
template <class T>
constexpr T IfBigHost(T x) {
    return std::endian::native == std::endian::big ? Reverse(x) : x;
}
}  // namespace detail

// x in big-endian byte order (reversed on a little-endian host).
constexpr std::uint16_t GetBigEndian(std::uint16_t x) {
    return detail::IfLittleHost(x);
}
constexpr std::int32_t GetBigEndian(std::int32_t x) {
    return detail::IfLittleHost(x);
}
constexpr std::uint32_t GetBigEndian(std::uint32_t x) {
    return detail::IfLittleHost(x);
}
constexpr std::int64_t GetBigEndian(std::int64_t x) {
    return detail::IfLittleHost(x);
}
// On a little-endian host the result is a byte pattern to be stored, not a number to calculate
// with, until it is reversed again.
constexpr float GetBigEndian(float x) {
    return detail::IfLittleHost(x);
}
constexpr double GetBigEndian(double x) {
    return detail::IfLittleHost(x);
}

// x in little-endian byte order (reversed on a big-endian host).
constexpr std::uint16_t GetLittleEndian(std::uint16_t x) {
    return detail::IfBigHost(x);
}
constexpr std::int32_t GetLittleEndian(std::int32_t x) {
    return detail::IfBigHost(x);
}
constexpr std::uint32_t GetLittleEndian(std::uint32_t x) {
    return detail::IfBigHost(x);
}
constexpr double GetLittleEndian(double x) {
    return detail::IfBigHost(x);
}

// Unconditional byte reversal.
constexpr std::uint16_t swapByteOrder(std::uint16_t x) {
    return detail::Reverse(x);
}
constexpr std::int32_t swapByteOrder(std::int32_t x) {
    return detail::Reverse(x);
}
constexpr std::uint32_t swapByteOrder(std::uint32_t x) {
    return detail::Reverse(x);
}
constexpr std::int64_t swapByteOrder(std::int64_t x) {
    return detail::Reverse(x);
}
// Unlike the two families above, this reverses on every host, so the result's meaning depends on
// the host's order.
constexpr double swapByteOrder(double x) {
    return detail::Reverse(x);
}

}  // namespace Net::Converter
