// The autoplayer's choice of move on small fields in front of the ball.
#include "autoplay/Policy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using autoplay::Move;
using autoplay::Sight;

// Cells in a row 10 units ahead, 2.6 apart from x = 0, of the given colours; neighbours in the
// row touch. The tower's axis stands behind them.
Sight Row(std::vector<int> colours, int loaded, int next) {
    Sight sight;
    sight.pivot = {0, 0, 16};
    sight.loaded = loaded;
    sight.next = next;
    sight.wanted.fill(50);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        autoplay::SeenCell cell;
        cell.centre = {2.6f * static_cast<float>(i), 2.0f, 10.0f};
        cell.half = {1.25f, 2.25f, 1.0f};
        cell.colour = colours[i];
        if (i > 0) cell.touching.push_back(static_cast<int>(i) - 1);
        if (i + 1 < colours.size()) cell.touching.push_back(static_cast<int>(i) + 1);
        sight.cells.push_back(cell);
    }
    return sight;
}

// The cell a shot's tap is aimed at: where the ball meets the row.
int Aimed(const Sight& sight, const Move& move) {
    autoplay::Aiming aiming;
    for (std::size_t i = 0; i < sight.cells.size(); ++i) {
        auto tap = autoplay::TapFor(aiming, {}, sight.cells[i].centre);
        if (tap && glm::distance(*tap, move.at) < 0.01f) return static_cast<int>(i);
    }
    return -1;
}

TEST(Policy, ShootsTheLargestGroupOfTheLoadedColour) {
    Sight sight = Row({1, 0, 0, 1, 0}, 0, -1);
    Move move = autoplay::Choose(sight, {});
    ASSERT_EQ(move.kind, Move::Kind::Shoot);
    int aimed = Aimed(sight, move);
    EXPECT_TRUE(aimed == 1 || aimed == 2) << aimed;
}

TEST(Policy, SwapsWhenTheNextBallFreesMoreOfWhatIsWanted) {
    struct Case {
        const char* name;
        std::vector<int> colours;
        int wanted0;  // animals of colour 0 still wanted
        Move::Kind kind;
    };
    const Case cases[] = {
        {"the next colour's group is larger", {0, 1, 1}, 50, Move::Kind::Swap},
        {"the groups are as large", {0, 1, 0}, 50, Move::Kind::Shoot},
        {"the loaded colour is wanted no more", {0, 0, 1}, 0, Move::Kind::Swap},
        {"the loaded colour is wanted less than its group", {0, 0, 0, 1, 1}, 1, Move::Kind::Swap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sight sight = Row(c.colours, 0, 1);
        sight.wanted[0] = c.wanted0;
        EXPECT_EQ(autoplay::Choose(sight, {}).kind, c.kind);
    }
}

TEST(Policy, TurnsTheViewToAGroupBehindTheTower) {
    Sight sight = Row({1}, 0, -1);
    autoplay::SeenCell behind = sight.cells[0];
    behind.centre = {0, 2, 22};
    behind.colour = 0;
    behind.touching.clear();
    sight.cells.push_back(behind);
    Move move = autoplay::Choose(sight, {});
    ASSERT_EQ(move.kind, Move::Kind::Turn);
    EXPECT_GE(std::abs(move.degrees), 90.0f);
    // Turned so, the next look fires at it.
    autoplay::View turned = autoplay::Turned(sight, move.degrees);
    sight.ballAt = turned.ballAt;
    sight.cameraRotation = turned.cameraRotation;
    move = autoplay::Choose(sight, {});
    ASSERT_EQ(move.kind, Move::Kind::Shoot);
    EXPECT_EQ(move.at, *autoplay::TapFor({}, turned, behind.centre));
}

TEST(Policy, WithNothingToHitFiresStraightAhead) {
    Sight sight = Row({1, 1}, 0, -1);
    Move move = autoplay::Choose(sight, {});
    ASSERT_EQ(move.kind, Move::Kind::Shoot);
    EXPECT_EQ(move.at, glm::vec2(360, 640));
}

}  // namespace
