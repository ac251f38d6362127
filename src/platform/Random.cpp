#include "platform/Random.h"

#include <random>

namespace platform {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine(Random::kDefaultSeed);
    return engine;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

float Random::value() {
    // 24 random bits fill a float's mantissa exactly, so the result can never round up to 1.
    return static_cast<float>(Engine()() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace platform
