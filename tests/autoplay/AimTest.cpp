// The shot model: the tap that sends the ball at a point, the first cell in a ball's way, and the
// view after a turn; then the same model against the game itself.
#include "autoplay/Aim.h"
#include "autoplay/Sight.h"
#include "gameplay/GameFixture.h"
#include "gamescreen/MainGameView.h"
#include "gamescreen/ShotForce.h"
#include "playfield/TrapView.h"

#include <glm/geometric.hpp>

namespace {

using autoplay::Aiming;
using autoplay::SeenCell;
using autoplay::Sight;
using autoplay::View;

// The whole look the autoplayer takes of the running level.
bool LookNow(const MainGameView& screen, Sight& sight) {
    // The glance can fail, and then sight is left as it was; the full look is taken only after a
    // glance that succeeded.
    autoplay::Glance glance;
    if (!autoplay::GlanceAt(screen, glance)) return false;
    autoplay::Look(screen, glance, sight);
    return true;
}

// An upright box 2.5 wide, 4.5 high and 2 deep; the reach tests below rely on these half sizes.
SeenCell Cell(glm::vec3 centre, int colour = 0) {
    SeenCell cell;
    cell.centre = centre;
    cell.half = {1.25f, 2.25f, 1.0f};
    cell.colour = colour;
    return cell;
}

TEST(Aim, TheTapSendsTheBallAlongTheLineToItsTargetInsideTheBand) {
    struct Case {
        const char* name;
        glm::vec3 target;
        bool tapped;
    };
    const Case cases[] = {
        {"straight ahead and up", {0, 2.3f, 10}, true},
        {"left and low", {-3, -1, 10}, true},
        {"right and high", {4, 5, 12}, true},
        {"too low for the band", {0, -2, 10}, false},
        {"too far sideways for the band", {20, 0, 10}, false},
        {"too high for the band", {0, 40, 10}, false},
        {"behind the ball", {0, 0, -10}, false},
    };
    Aiming aiming;
    View view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tap = autoplay::TapFor(aiming, view, c.target);
        // A row must give a tap exactly when its target lies in the band; the checks after this
        // apply only to rows with one.
        ASSERT_EQ(tap.has_value(), c.tapped);
        if (!tap) continue;
        // Sends the tap back through the game's own force formula, so the model is checked against
        // the game and not against itself.
        glm::vec3 push = ShotForce(aiming.areaTopLeft, aiming.areaBottomRight, aiming.screen, *tap,
                                   aiming.testLayout);
        glm::vec3 along = glm::normalize(c.target - view.ballAt);
        // The dot product of two unit vectors is 1 when they point the same way; the strength of
        // the push does not matter here.
        EXPECT_NEAR(glm::dot(glm::normalize(push), along), 1.0f, 1e-6f);
        // The band is measured from the middle of the screen: the same width to both sides, but
        // separate limits above and below.
        glm::vec2 canvas = *tap - aiming.screen * 0.5f;
        EXPECT_LE(std::abs(canvas.x), autoplay::kTapHalfWidth);
        EXPECT_LE(canvas.y, autoplay::kTapTop);
        EXPECT_GE(canvas.y, autoplay::kTapBottom);
    }
}

TEST(Aim, TheBandEdgesHoldOnBothSides) {
    Aiming aiming;
    View view;
    // The straight-ahead push, then a target on the line of each band edge, a hair in and out.
    glm::vec3 ahead = ShotForce(aiming.areaTopLeft, aiming.areaBottomRight, aiming.screen,
                                aiming.screen * 0.5f, false);
    // Goes the other way, from a place on the canvas to a target: the push there, scaled to lie 10
    // ahead. A push of (1, 2, 5) gives (2, 4, 10).
    auto targetAt = [&](glm::vec2 canvas) {
        glm::vec3 push = ShotForce(aiming.areaTopLeft, aiming.areaBottomRight, aiming.screen,
                                   canvas + aiming.screen * 0.5f, false);
        return push / push.z * 10.0f;
    };
    // targetAt divides by push.z, so the push has to point forwards.
    ASSERT_GT(ahead.z, 0);
    for (glm::vec2 edge :
         {glm::vec2(autoplay::kTapHalfWidth, 0), glm::vec2(-autoplay::kTapHalfWidth, 0),
          glm::vec2(0, autoplay::kTapTop), glm::vec2(0, autoplay::kTapBottom)}) {
        // One unit away from the middle is outside and one unit towards it is inside: the edge
        // (-w, 0) gives (-w - 1, 0) and (-w + 1, 0). This holds as long as the middle lies within
        // the band.
        glm::vec2 out = edge + glm::normalize(edge) * 1.0f;
        glm::vec2 in = edge - glm::normalize(edge) * 1.0f;
        EXPECT_TRUE(autoplay::TapFor(aiming, view, targetAt(in))) << edge.x << " " << edge.y;
        EXPECT_FALSE(autoplay::TapFor(aiming, view, targetAt(out))) << edge.x << " " << edge.y;
    }
}

TEST(Aim, TheBallMeetsTheNearestCellWithinItsReach) {
    Sight sight;
    // The farther of the two cells in line comes first, so taking the first match in the list
    // would give 0 instead of 1.
    sight.cells = {Cell({0, 0, 20}), Cell({0, 0, 10}), Cell({3, 0, 10})};
    glm::vec3 from{0, 0, 0};
    EXPECT_EQ(autoplay::FirstHit(sight, from, {0, 0, 1}), 1) << "the nearer of two in line";
    // Cell 2's side faces lie at x = 1.75 and 4.25; the ball touches within 0.55 of them.
    struct Case {
        float x;
        int hit;
    };
    // Cell 2 is reached up to 4.25 + 0.55 = 4.80, so 4.79 hits and 4.81 misses. Cell 1 is reached
    // up to 1.25 + 0.55 = 1.80 on either side: 1.81 passes it and meets cell 2, while -1.81 meets
    // nothing.
    for (Case c :
         {Case{4.79f, 2}, Case{4.81f, -1}, Case{1.81f, 2}, Case{-1.79f, 1}, Case{-1.81f, -1}}) {
        SCOPED_TRACE(c.x);
        glm::vec3 start{c.x, 0, 0};
        EXPECT_EQ(autoplay::FirstHit(sight, start, {0, 0, 1}), c.hit);
    }
    EXPECT_EQ(autoplay::FirstHit(sight, from, {0, 0, -1}), -1) << "nothing behind counts";
    // A quarter turn about z swaps half width and half height, so -2.7, which misses the upright
    // cell's 1.80, now falls within 2.80.
    sight.cells[1].rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // Turned on its side, cell 1 reaches 2.25 + 0.55 sideways.
    EXPECT_EQ(autoplay::FirstHit(sight, {-2.7f, 0, 0}, {0, 0, 1}), 1);
}

TEST(Aim, ATurnCarriesTheBallAndTheCameraRoundThePivot) {
    Sight sight;
    sight.pivot = {0, 0, 20};
    sight.ballAt = {0, 0, 0};
    // The ball starts at (0, 0, -20) from the pivot. A turn of 90 degrees about y makes that (-20,
    // 0, 0), and the view direction z becomes x, so the camera still faces the pivot.
    View turned = autoplay::Turned(sight, 90);
    EXPECT_NEAR(glm::distance(turned.ballAt, glm::vec3(-20, 0, 20)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(turned.cameraRotation * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)), 0.0f,
                1e-5f);
}

using AimInTheGame = GameTest;

TEST_F(AimInTheGame, ADragTurnsTheViewAsTheModelTurnsIt) {
    PlayLevel(1);
    Sight before, after;
    ASSERT_TRUE(LookNow(*screen, before));
    Script("at 0 drag 0 0 60 0 0.1");  // 60 px: 30 degrees
    Run(0.3f);
    ASSERT_TRUE(LookNow(*screen, after));
    View model = autoplay::Turned(before, 30);
    EXPECT_NEAR(glm::distance(model.ballAt, after.ballAt), 0.0f, 1e-3f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(glm::dot(model.cameraRotation, after.cameraRotation)), 1.0f, 1e-5f);
}

TEST_F(AimInTheGame, ATapAimedAtACellHitsThatCell) {
    PlayLevel(1);
    Sight seen;
    ASSERT_TRUE(LookNow(*screen, seen));
    const Sight* sight = &seen;
    // The aiming data comes from the running screen here, not from the defaults used in the tests
    // above.
    Aiming aiming = autoplay::AimingOf(*screen);
    View view{sight->ballAt, sight->cameraRotation};
    // A live cell first in the way of its own centre.
    std::vector<TrapView*> cells =
        screen->m_trapBg->GetGameObject().GetComponentsInChildren<TrapView>();
    // The loop pairs the two lists by index, which needs them to be of equal length and in the
    // same order.
    ASSERT_EQ(cells.size(), sight->cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const autoplay::SeenCell& cell = sight->cells[i];
        auto tap = autoplay::TapFor(aiming, view, cell.centre);
        // Passes over a cell with a negative colour, one whose tap would fall outside the band,
        // and one with another cell in front of it.
        if (cell.colour < 0 || !tap ||
            autoplay::FirstHit(*sight, view.ballAt, cell.centre - view.ballAt) != int(i))
            continue;
        // A weak handle, because the hit may destroy the cell while the frames run.
        platform::Ref<TrapView> aimed = cells[i];
        int colour = cell.colour;
        input.PushTap(*tap);
        Run(0.7f);  // the ball's flight, and a recolouring's 0.5 s
        // The handle is tested first, as a destroyed cell has no m_isDel to read; a cell can also
        // be marked before it is gone.
        bool broken = !aimed || aimed->m_isDel;
        // A ball of the cell's own colour breaks it; any other ball gives the cell its colour.
        // Both values were seen before the shot.
        EXPECT_EQ(broken, colour == sight->loaded) << "cell " << i;
        if (!broken) {
            EXPECT_EQ(aimed->m_colorInd, sight->loaded) << "recoloured";
        }
        // One shot is enough, and after it the look taken at the start no longer fits the level.
        return;
    }
    // Reached when every cell was passed over, so the test cannot succeed without a shot.
    FAIL() << "no cell in reach";
}

}  // namespace
