// The game's one source of randomness: seedable, so a headless run repeats exactly.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    // The sequence a run starts with when nothing else is asked for.
    static constexpr std::uint64_t kDefaultSeed = 20261223;

    // Restarts the sequence; the same seed gives the same values.
    static void Seed(std::uint64_t seed);
    // Uniform in [0, 1). An index into n things is int(value() * n).
    static float value();
};

}  // namespace platform
