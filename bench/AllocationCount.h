// Counts the program's allocations, so a benchmark can show that a steady frame allocates nothing:
// through operator new (the program's own), and through the heap as a whole (operator new, malloc
// and its kin: Bullet's, the libraries' and the GL driver's too). The benchmark program replaces
// both.
#pragma once

#include <cstdint>

std::uint64_t AllocationCount();
std::uint64_t HeapAllocationCount();
