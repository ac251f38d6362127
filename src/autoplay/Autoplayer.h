// The autoplayer: before each frame it looks at the game screen and, when the field is still and
// a ball is ready, acts as a player's finger would, by queueing taps and drags on the input.
#pragma once

#include "autoplay/Sight.h"

class MainGameView;

namespace platform {
class ScriptedInput;
}

namespace autoplay {

class Autoplayer {
public:
    // revive: tap the fail screen's revive while it is offered.
    explicit Autoplayer(bool revive) : m_revive(revive) {}

    // Looks at the screen and queues what the finger does next on input (not owned).
    void BeforeFrame(const MainGameView& screen, platform::ScriptedInput& input);

private:
    void TapRevive(const MainGameView& screen, platform::ScriptedInput& input);

    bool m_revive;
    int m_revives = 0;
    bool m_failShown = false;  // the fail screen was up last look
    int m_quiet = 0;           // frames left before the next look
    int m_stillFrames = 0;     // frames the field has stood still
    // The last frame's glance and this one's, and the last full look: their lists are kept, so a
    // frame of waiting allocates nothing.
    Glance m_last, m_now;
    bool m_seen = false;  // m_last holds the frame before this one
    Sight m_sight;
};

// Frames the field must stand still before a move: one still frame is often a bounce at its top.
constexpr int kStillFrames = 3;
// Frames the finger rests after a move, and while the fail screen pops in.
constexpr int kRestFrames = 2;
constexpr int kFailScreenSettle = 60;
// The player gives up after this many revives.
constexpr int kMostRevives = 3;

}  // namespace autoplay
