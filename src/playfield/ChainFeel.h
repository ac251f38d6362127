// How a break feels by the length of its chain, the cells one ball's search breaks: a lone cell
// sounds and vibrates as it always did, longer chains higher, longer and stronger, and from
// kPraiseFrom cells the screen praises the shot.
#pragma once

#include <cstdint>

namespace ChainFeel {

constexpr int kPraiseFrom = 10;
constexpr std::int64_t kLoneShockMs = 50;
constexpr std::int64_t kShockMsPerCell = 10;
// A phone buzzing longer than this reads as a fault, not a reward.
constexpr std::int64_t kLongestShockMs = 300;

// The clip of a chain of `cells`: `lone` (the ball's own sound) for one cell or none, then
// "chain1" (2 to 5 cells), "chain2" (6 to 14) and "chain3" (15 or more).
const char* Sound(int cells, const char* lone);

// The vibration of a chain, in milliseconds: 50 for one cell and 10 more for each further cell,
// at most 300.
std::int64_t ShockMs(int cells);

}  // namespace ChainFeel
