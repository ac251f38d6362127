/*
 * Replaces operator new and delete and the C allocation calls for the whole program, counting each
 * request before glibc serves it. An operator new raises both counters, a C call only the
 * heap-wide one. The counters are never reset, so a caller reads one before and after a stretch of
 * work and subtracts.
 */
#include "AllocationCount.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's own entry points: the replacements below forward to them, so the heap stays one heap
// and nothing here calls back into itself.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<std::uint64_t> g_news{0};
std::atomic<std::uint64_t> g_allocations{0};

void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}

// Goes to __libc_malloc rather than malloc, which would count the same request a second time in
// g_allocations. A size of 0 asks for one byte, since operator new must return a non-null pointer.
void* Allocate(std::size_t size) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    Count();
    if (void* p = __libc_malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

std::uint64_t AllocationCount() {
    return g_news.load(std::memory_order_relaxed);
}

std::uint64_t HeapAllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

extern "C" void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}

// Counts one for every call, even when the block is resized in place.
extern "C" void* realloc(void* p, std::size_t size) noexcept {
    Count();
    return __libc_realloc(p, size);
}

extern "C" int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    Count();
    void* p = __libc_memalign(alignment, size);
    // posix_memalign reports failure by its return value and leaves *out untouched.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
