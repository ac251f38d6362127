/*
 * Picks the next move by searching over headings. BestShot sorts the cells of one colour into
 * groups, turns the sight step by step and keeps the best cell that can be tapped and is met
 * first. Choose runs it for the loaded and the next ball and weighs the two results. Nothing is
 * remembered between calls.
 */
#include "autoplay/Policy.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

struct Scored {
    int gain = 0;
    int broken = 0;
};

// Cells of a group facing the ball: on the far side of the tower they are hidden behind it.
bool Faces(const Sight& sight, const View& view, const SeenCell& cell) {
    glm::vec3 out = cell.centre - sight.pivot;
    glm::vec3 toBall = view.ballAt - sight.pivot;
    return out.x * toBall.x + out.z * toBall.z > 0.0f;
}

// Better: more wanted animals, then more cells, then a smaller turn.
bool Better(const Shot& a, const Shot& b) {
    if (!b.found) return a.found;
    if (a.gain != b.gain) return a.gain > b.gain;
    if (a.broken != b.broken) return a.broken > b.broken;
    return std::abs(a.degrees) < std::abs(b.degrees);
}

}  // namespace

Shot BestShot(const Sight& sight, const Aiming& aiming, int colour) {
    Shot best;
    if (colour < 0) return best;
    std::vector<int> group(sight.cells.size(), -1);
    std::vector<int> sizes;
    for (std::size_t i = 0; i < sight.cells.size(); ++i) {
        if (sight.cells[i].colour != colour || group[i] >= 0) continue;
        std::vector<int> members = GroupOf(sight, static_cast<int>(i));
        for (int member : members)
            group[member] = static_cast<int>(sizes.size());
        sizes.push_back(static_cast<int>(members.size()));
    }
    // Starts one step past -180, which is the same heading as 180: 36 headings, from -170 to 180.
    for (float degrees = -180.0f + kTurnStep; degrees <= 180.0f; degrees += kTurnStep) {
        View view = Turned(sight, degrees);
        for (std::size_t i = 0; i < sight.cells.size(); ++i) {
            const SeenCell& cell = sight.cells[i];
            if (group[i] < 0 || !Faces(sight, view, cell)) continue;
            int size = sizes[group[i]];
            // A group of 8 with 3 animals still wanted has gain 3 and broken 8.
            Shot shot{std::min(size, sight.wanted[colour]), size, degrees, {}, true};
            // An equal shot does not replace the best, so between turns of -10 and 10 the one
            // weighed first, -10, stays.
            if (!Better(shot, best)) continue;
            auto tap = TapFor(aiming, view, cell.centre);
            if (!tap) continue;
            int hit = FirstHit(sight, view.ballAt, cell.centre - view.ballAt);
            // Meeting another cell of the same group first still counts, since the group is scored
            // as a whole.
            if (hit < 0 || group[hit] != group[i]) continue;
            shot.at = *tap;
            best = shot;
        }
    }
    return best;
}

Move Choose(const Sight& sight, const Aiming& aiming) {
    Shot now = BestShot(sight, aiming, sight.loaded);
    Shot next = BestShot(sight, aiming, sight.next);
    if (next.found && (!now.found || next.gain > now.gain)) return {Move::Kind::Swap};
    if (!now.found) {
        // Nothing of the loaded colour to hit: it recolours whatever it meets straight ahead.
        return {Move::Kind::Shoot, CanvasToPixel(aiming, {0.0f, 0.0f})};
    }
    // The tap was worked out for the turned view, so it holds only when no turn is left to make.
    if (std::abs(now.degrees) > kTurnSlack) return {Move::Kind::Turn, {}, now.degrees};
    return {Move::Kind::Shoot, now.at};
}

}  // namespace autoplay
