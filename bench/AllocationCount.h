// Counts the program's allocations, through operator new and through malloc and its kin (the
// benchmark program replaces both, so Bullet's and the libraries' count too), so a benchmark can
// show that a steady frame allocates nothing.
#pragma once

#include <cstdint>

std::uint64_t AllocationCount();
