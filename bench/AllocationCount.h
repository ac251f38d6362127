// Counts the program's allocations through operator new (the benchmark program replaces it), so a
// benchmark can show that a steady frame allocates nothing.
#pragma once

#include <cstdint>

std::uint64_t AllocationCount();
