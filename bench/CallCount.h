// Counts the program's dynamic casts and C string compares (the benchmark program interposes
// libstdc++'s __dynamic_cast and libc's strcmp), so a benchmark can show that a steady frame
// neither casts nor compares type names.
#pragma once

#include <cstdint>

std::uint64_t DynamicCastCount();
std::uint64_t StringCompareCount();
