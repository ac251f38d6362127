/*
 * Defines __dynamic_cast and strcmp in the program itself, so that calls resolved to these symbols
 * are counted on their way. The cast is passed on to the runtime's own function, while the compare
 * is carried out here. Both totals only grow; callers work with differences.
 */
#include "CallCount.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace {

std::atomic<std::uint64_t> g_casts{0};
std::atomic<std::uint64_t> g_compares{0};

template <class Fn>
Fn Next(const char* name) {
    // RTLD_NEXT skips this program's own definition, which would otherwise find itself and recurse
    // without end.
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) std::abort();
    return reinterpret_cast<Fn>(found);
}

}  // namespace

std::uint64_t DynamicCastCount() {
    return g_casts.load(std::memory_order_relaxed);
}

std::uint64_t StringCompareCount() {
    return g_compares.load(std::memory_order_relaxed);
}

extern "C" void* __dynamic_cast(const void* from, const abi::__class_type_info* fromType,
                                const abi::__class_type_info* toType, std::ptrdiff_t hint) {
    using Cast = void* (*)(const void*, const abi::__class_type_info*,
                           const abi::__class_type_info*, std::ptrdiff_t);
    // Looked up once, at the first cast; later calls reuse the pointer.
    static const Cast next = Next<Cast>("__dynamic_cast");
    g_casts.fetch_add(1, std::memory_order_relaxed);
    return next(from, fromType, toType, hint);
}

// Written out rather than forwarded: looking the next one up could compare strings itself.
extern "C" int strcmp(const char* a, const char* b) noexcept {
    g_compares.fetch_add(1, std::memory_order_relaxed);
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    // Bytes compare as unsigned, as C requires: 0x80 against 'a' gives 128 - 97 = 31, not a
    // negative number.
    return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}
