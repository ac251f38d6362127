// Finding a component by type without a cast each time: every component type gets a small number
// when one is first attached, and every looked-for type keeps, per number, where its part of such
// a component sits or that it has none, learnt from one dynamic_cast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Component;

namespace detail {

// The number of `type`; `hint` is checked first (a copy's number is its original's). From 1.
std::uint32_t ComponentTypeIndex(const std::type_info& type, std::uint32_t hint);

inline constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::ptrdiff_t kUnlearnt = std::numeric_limits<std::ptrdiff_t>::max();

// Per component type number: the byte offset from its Component part to its T part, kNotA, or
// kUnlearnt. Main thread only, as components are.
template <class T>
struct CastTable {
    inline static std::vector<std::ptrdiff_t> offsets;
};

}  // namespace detail
}  // namespace platform
