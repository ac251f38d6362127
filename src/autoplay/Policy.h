// The autoplayer's choice of move from what it sees: turn to the largest group of the loaded
// colour it can hit and fire at it, or swap when the next ball has a better one (docs/autoplay.md).
#pragma once

#include "autoplay/Aim.h"
#include "autoplay/Sight.h"

#include <glm/vec2.hpp>

namespace autoplay {

struct Move {
    enum class Kind { Shoot, Turn, Swap };
    Kind kind = Kind::Shoot;
    glm::vec2 at{0.0f};    // Shoot: the pixel to tap
    float degrees = 0.0f;  // Turn: how far to turn the view
};

// The best shot of one colour over every heading: what it frees and where.
struct Shot {
    int gain = 0;          // animals it frees that the counters still want
    int broken = 0;        // cells it breaks
    float degrees = 0.0f;  // turn of the view it needs
    glm::vec2 at{0.0f};
    bool found = false;
};

// The turns the autoplayer weighs, degrees either way in steps.
constexpr float kTurnStep = 10.0f;
// Turns smaller than this are not worth a drag.
constexpr float kTurnSlack = 1.0f;

Shot BestShot(const Sight& sight, const Aiming& aiming, int colour);

// The move for a sight whose loaded ball is ready.
Move Choose(const Sight& sight, const Aiming& aiming);

}  // namespace autoplay
