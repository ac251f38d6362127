/*
 * Grades a chain by its length: 4 cells give "chain1" and 80 ms, and from 26 cells the vibration
 * stays at 300 ms.
 */
#include "playfield/ChainFeel.h"

#include <algorithm>

namespace ChainFeel {

const char* Sound(int cells, const char* lone) {
    if (cells <= 1) return lone;
    if (cells <= 5) return "chain1";
    if (cells <= 14) return "chain2";
    return "chain3";
}

std::int64_t ShockMs(int cells) {
    std::int64_t extra = std::max(0, cells - 1);
    return std::min(kLongestShockMs, kLoneShockMs + kShockMsPerCell * extra);
}

}  // namespace ChainFeel
