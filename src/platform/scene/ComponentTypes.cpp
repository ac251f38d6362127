/*
 * Hands out consecutive numbers to component types, from 1 and fixed for the life of the process,
 * so that they can index a table.
 */
#include "platform/scene/ComponentTypes.h"

#include <typeindex>
#include <unordered_map>

namespace platform::detail {
namespace {

struct TypeNumbers {
    std::vector<const std::type_info*> types{nullptr};  // by number; 0 is no type
    std::unordered_map<std::type_index, std::uint32_t> numbers;
};

TypeNumbers& Numbers() {
    static TypeNumbers numbers;
    return numbers;
}

}  // namespace

std::uint32_t ComponentTypeIndex(const std::type_info& type, std::uint32_t hint) {
    TypeNumbers& all = Numbers();
    // A matching address skips the hash look-up; a stale or foreign hint just falls through to the
    // map.
    if (hint && hint < all.types.size() && all.types[hint] == &type) return hint;
    // The candidate is the list's current size: 1 for the first type, as entry 0 is taken by the
    // null.
    auto [at, added] = all.numbers.try_emplace(std::type_index(type),
                                               static_cast<std::uint32_t>(all.types.size()));
    if (added) all.types.push_back(&type);
    return at->second;
}

}  // namespace platform::detail
