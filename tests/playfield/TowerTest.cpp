/*
 * Builds towers of floors in a running scene and checks how they are laid out, started, given tool
 * cells and refilled when a floor clears. Tests begin with BuildTower, which picks the level and
 * template row and leaves the floors held, or with StartTower, which goes on to let a frame pass,
 * start play and run the loop for a second. What the tower tells the game screen is read back from
 * the counters of RecordingScreen. The screen outlives a tower, so a test that builds several must
 * allow for what earlier ones left there.
 */
#include "PlayfieldFixture.h"

#include "playfield/TowerLayout.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapViewfw.h"
#include "rules/AppConst.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

using Tower = PlayfieldTest;

TEST_F(Tower, BuildsTenHeldFloorsTurnedByTheRowsPattern) {
    BuildTower(1, 0);
    // Stops the test here on a short list, because Floor(i) below indexes it with at(), which
    // throws past the end.
    ASSERT_EQ(tower->m_floors.size(), 10u);
    EXPECT_EQ(tower->m_floorNums, 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        platform::Transform& at = Floor(i).GetTransform();
        EXPECT_FLOAT_EQ(at.LocalPosition().y, 30.1f - 4.5f * i);
        EXPECT_NEAR(at.LocalEulerAngles().y, 15.0f * (i + 1), 1e-3);
        EXPECT_EQ(Floor(i).m_floorInd, i);
        EXPECT_GE(Cells(i).size(), 12u);
        for (TrapView* cell : Cells(i)) {
            EXPECT_TRUE(cell->m_TrapfloorView.Get() == &Floor(i));
            EXPECT_TRUE(cell->GetGameObject().GetComponent<platform::Rigidbody>()->IsKinematic());
            ASSERT_TRUE(cell->m_TrapAnimalView);
            EXPECT_EQ(cell->m_TrapAnimalView->m_ind, cell->m_colorInd);
            EXPECT_TRUE(cell->m_trapfw);
        }
    }
    // The last turn written out as a number, 15 × 10 = 150, so that it does not rest on the loop's
    // formula alone.
    EXPECT_NEAR(Floor(9).GetTransform().LocalEulerAngles().y, 150.0f, 1e-3);
}

// What each of the thirteen template rows builds: its floor names in turn (a two-name row starts
// with its second name) and its turn pattern.
TEST_F(Tower, EveryTemplateRowBuildsItsFloorsAndTurnsThemByItsPattern) {
    // Steps turns floor i by 15 × (i + 1) degrees, Alternates turns the odd floors by 22.5 and
    // leaves the even ones at 0, and Flat turns none.
    enum class Turn { Steps, Alternates, Flat };
    struct Case {
        int row;
        const char* even;
        const char* odd;
        Turn turn;
    };
    const Case cases[] = {
        {0, "trapGroupB", "trapGroupB", Turn::Steps},
        {1, "trapGroupB", "trapGroupB", Turn::Steps},
        {2, "trapGroupB", "trapGroupB", Turn::Steps},
        {3, "trapGroupG", "trapGroupG", Turn::Steps},
        {4, "trapGroupG", "trapGroupG", Turn::Steps},
        {5, "trapGroupH", "trapGroupH", Turn::Steps},
        {6, "trapGroupH", "trapGroupH", Turn::Steps},
        {7, "trapGroupI", "trapGroupI", Turn::Alternates},
        {8, "trapGroupI", "trapGroupI", Turn::Alternates},
        {9, "trapGroupD", "trapGroupC", Turn::Flat},
        {10, "trapGroupD", "trapGroupC", Turn::Flat},
        {11, "trapGroupF", "trapGroupE", Turn::Flat},
        {12, "trapGroupF", "trapGroupE", Turn::Flat},
    };
    // A row added to the template table fails here until it gets a case of its own.
    ASSERT_EQ(std::size(cases), AppConst::m_TrapInfo.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        BuildTower(1, c.row);
        ASSERT_EQ(tower->m_floors.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Floor(i).GetGameObject().Name(), i % 2 == 0 ? c.even : c.odd);
            // Floor 3, for example, stands at 60 degrees in a Steps row, at 22.5 in an Alternates
            // row and at 0 in a Flat one.
            float turn = c.turn == Turn::Steps                      ? 15.0f * float(i + 1)
                         : c.turn == Turn::Alternates && i % 2 == 1 ? 22.5f
                                                                    : 0.0f;
            EXPECT_NEAR(Floor(i).GetTransform().LocalEulerAngles().y, turn, 1e-3);
            EXPECT_GE(Cells(i).size(), 12u);
        }
        // A frame passes after the destroy before the next row goes up under the same holder.
        // Until BuildTower sets it again, `tower` must not be used.
        platform::Destroy(tower->GetGameObject());
        Frame();
    }
}

TEST_F(Tower, ReportsItsCellsPerColourOnce) {
    // Level 16 has the first colour in its pool, level 1 not.
    for (int level : {1, 16}) {
        SCOPED_TRACE(level);
        // Reports pile up in the screen across towers, so without this the second level would find
        // two of them and fail the count of one.
        screen.m_floors.clear();
        BuildTower(level, 0);
        std::set<int> pool(GameManager::Instance().m_colorData.begin(),
                           GameManager::Instance().m_colorData.end());
        ASSERT_EQ(screen.m_floors.size(), 1u);
        std::array<int, 6> built{};
        // Recounts the colours from the cells themselves, so the report is compared with what was
        // really built. A colour outside 0..5 makes at() throw.
        for (TrapView* cell : AllCells())
            ++built.at(cell->m_colorInd);
        EXPECT_EQ(screen.m_floors[0], built);
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(built[c] > 0, pool.count(c) == 1) << c;
        // Makes sure the two levels really cover both cases for index 0, a pool with it and a pool
        // without it.
        EXPECT_EQ(pool.count(0), level == 16 ? 1u : 0u);
        platform::Destroy(tower->GetGameObject());
        Frame();
    }
}

TEST_F(Tower, TwoNameRowsAlternateAndTheAddedFloorContinues) {
    BuildTower(5, 9);
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i)
        names.push_back(Floor(i).GetGameObject().Name());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(names[i], i % 2 == 0 ? "trapGroupD" : "trapGroupC") << i;
    // The new floor gets index 10, which is even, so it takes the second name again after floor
    // 9's trapGroupC.
    tower->addTrap();
    EXPECT_EQ(Floor(10).GetGameObject().Name(), "trapGroupD");
}

TEST_F(Tower, AddEndStartsNineFloorsOverOneBaseFloor) {
    StartTower(1);
    // m_ind is the index of the next floor to start: floors 0 to 8 are running, and floor 9 is
    // held as the base.
    EXPECT_EQ(tower->m_ind, 9);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Floor(i).m_isStart, i < 9);
        for (TrapView* cell : Cells(i)) {
            auto* body = cell->GetGameObject().GetComponent<platform::Rigidbody>();
            // Starting a floor hands its cells to the physics. The base floor stays kinematic, so
            // it carries the others without falling itself.
            EXPECT_EQ(body->IsKinematic(), i == 9);
            EXPECT_EQ(cell->m_isInit, i < 9);
            EXPECT_EQ(cell->m_TrapAnimalView->GetGameObject().ActiveSelf(), i < 9);
            EXPECT_EQ(cell->GetGameObject().Layer(), 22);
        }
    }
}

// Levels 2 and 3 each have a budget of one tool at a probability of 100. The build places that
// tool on one of the first six floors and takes it off the budget, so the start that follows has
// nothing left to place.
TEST_F(Tower, ForcedToolCellsSpendTheirBudgetAtBuild) {
    struct Case {
        int level, tool;
    };
    for (Case c : {Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.level);
        BuildTower(c.level);
        int marked = 0;
        for (int f = 0; f < 10; ++f)
            for (TrapView* cell : Cells(f))
                if (cell->m_toolInd != 0) {
                    ++marked;
                    EXPECT_EQ(cell->m_toolInd, c.tool);
                    EXPECT_LT(f, 6);
                    EXPECT_TRUE(cell->GetTransform().Find(c.tool == 1 ? "fire" : "lighting"));
                }
        EXPECT_EQ(marked, 1);
        EXPECT_EQ(tower->m_tool1num + tower->m_tool2num, 0);
        Frame();
        tower->addEnd();
        int afterStart = 0;
        for (TrapView* cell : AllCells())
            afterStart += cell->m_toolInd != 0;
        // Still one after the start: addEnd neither draws a second tool from the spent budget nor
        // clears the first.
        EXPECT_EQ(afterStart, 1);
        platform::Destroy(tower->GetGameObject());
        Frame();
    }
}

TEST_F(Tower, EachStartedFloorDrawsItsToolCellsWhileTheBudgetLasts) {
    struct Case {
        int bombs, lightnings;
    };
    // Full budgets three times over, so that the draws reach every cell, the first too.
    for (Case c : {Case{9, 0}, Case{2, 0}, Case{9, 0}, Case{0, 9}, Case{0, 3}, Case{0, 9},
                   Case{9, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.bombs << " bombs, " << c.lightnings << " lightnings");
        BuildTower(1);
        // Clears the tools of the built cells, so that those counted below come from the draws in
        // addEnd.
        for (TrapView* cell : AllCells())
            cell->setToolTp(0);
        tower->m_tool1num = c.bombs;
        tower->m_tool2num = c.lightnings;
        tower->m_tool1pval = tower->m_tool2pval = 100;  // every floor's draw hits
        Frame();
        tower->addEnd();
        // Nine floors start; each takes one while there is budget for it.
        std::array<int, 3> marked{};
        for (int f = 0; f < 10; ++f) {
            std::array<int, 3> here{};
            for (TrapView* cell : Cells(f))
                ++here.at(static_cast<std::size_t>(cell->m_toolInd));
            // The budget is used from the top down: two bombs go to floors 0 and 1, nine to floors
            // 0 to 8. Floor 9 is not started, so it gets none under any budget.
            EXPECT_EQ(here[1], f < std::min(c.bombs, 9) ? 1 : 0) << "floor " << f;
            EXPECT_EQ(here[2], f < std::min(c.lightnings, 9) ? 1 : 0) << "floor " << f;
            for (int k : {1, 2})
                marked[k] += here[k];
        }
        EXPECT_EQ(marked[1], std::min(c.bombs, 9));
        EXPECT_EQ(marked[2], std::min(c.lightnings, 9));
        EXPECT_EQ(tower->m_tool1num, std::max(0, c.bombs - 9)) << "the budget spent";
        EXPECT_EQ(tower->m_tool2num, std::max(0, c.lightnings - 9));
        platform::Destroy(tower->GetGameObject());
        Frame();
    }
}

// Level 60 lies past the end of the 51-row table and still gets two of each tool at 20. The
// budgets are whole after the build, so unlike levels 2 and 3 nothing was placed in advance.
TEST_F(Tower, ToolValuesFromLevelFiftyOnAreFixed) {
    BuildTower(60);
    EXPECT_EQ(tower->m_tool1num, 2);
    EXPECT_EQ(tower->m_tool2num, 2);
    EXPECT_EQ(tower->m_tool1pval, 20);
    EXPECT_EQ(tower->m_tool2pval, 20);
}

TEST_F(Tower, TheColourPickCountsOnlyStartedCellsWithAnAnimal) {
    StartTower(1);
    // Repaints the tower so that each draw tells where it came from: 2 from a started floor, 5
    // from the base floor, and 3 from the single odd cell on floor 4.
    for (int f = 0; f < 10; ++f)
        for (TrapView* cell : Cells(f))
            cell->m_colorInd = f < 9 ? 2 : 5;  // base floor and below: 5
    TrapView* odd = Cells(4).front();
    odd->m_colorInd = 3;
    int started = 0;
    for (int f = 0; f < 9; ++f)
        started += static_cast<int>(Cells(f).size());

    std::map<int, int> drawn;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
        ++drawn[tower->getActColorInd()];
    EXPECT_EQ(drawn.count(5), 0u);
    // The pick is weighted by cells, not by colours, which would give colour 3 about half the
    // draws. With 12 cells on each of nine floors its share is 1 in 108, about 0.0093. The spread
    // over 20000 draws is then about 0.0007, so 0.004 leaves ample room.
    EXPECT_NEAR(drawn[3] / double(draws), 1.0 / started, 0.004);

    odd->changeCcolor(4);  // no animal for 0.5 s: skipped
    // No frame runs in this loop, so the half second never passes and the odd cell stays out of
    // every draw.
    for (int i = 0; i < 2000; ++i)
        EXPECT_EQ(tower->getActColorInd(), 2);
}

TEST_F(Tower, TheLoadedColoursAnimalsMoveAndTheOthersFreeze) {
    StartTower(1);
    // The second colour shows that a change also freezes the animals that the first call set
    // moving.
    for (int ind : {1, 3}) {
        tower->setActColor(ind);
        for (int f = 0; f < 9; ++f)
            for (TrapView* cell : Cells(f)) {
                TrapAnimalView& animal = *cell->m_TrapAnimalView;
                EXPECT_EQ(animal.m_Animator->m_speed, animal.m_ind == ind ? 1.0f : 0.0f);
            }
    }
}

TEST_F(Tower, AClearedFloorAddsOneFloorBelowAndLowersTheCameraOnce) {
    StartTower(1);
    for (TrapView* cell : Cells(0))
        cell->lightClear();
    Run(1.2f);
    ASSERT_EQ(tower->m_floors.size(), 11u);
    EXPECT_FALSE(tower->m_floors[0]) << "reported cleared, and without cells it removes itself";
    // The added floor keeps the spacing of the build: 30.1 − 4.5 × 10 = −14.9. Its turn does not
    // follow the build's steps, which would give 15 × 11 = 165.
    EXPECT_FLOAT_EQ(Floor(10).GetTransform().LocalPosition().y, -14.9f);
    EXPECT_NEAR(Floor(10).GetTransform().LocalEulerAngles().y, 198.0f, 1e-3);
    // The old base floor has been started and the new floor takes its place as the held base, so
    // nine floors are in play again. The cleared floor keeps its empty slot in the list, and the
    // indices of the others do not shift.
    EXPECT_EQ(tower->m_ind, 10);
    EXPECT_TRUE(Floor(9).m_isStart);
    EXPECT_FALSE(Floor(10).m_isStart);
    for (TrapView* cell : Cells(10))
        EXPECT_FALSE(cell->m_TrapAnimalView->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.m_downs, 1);

    // Runs on long enough to show that one cleared floor is not reported again by later polls.
    Run(3.0f);
    EXPECT_EQ(tower->m_floors.size(), 11u);
    EXPECT_EQ(screen.m_downs, 1);
    // Starts at 1 because slot 0 is empty by now and Floor would dereference it.
    for (int f = 1; f < 10; ++f)
        EXPECT_FALSE(Floor(f).m_isBreak) << f;
}

TEST_F(Tower, DelFloorIgnoresRepeatsAndEndedLevels) {
    StartTower(1);
    tower->delFloor(Floor(2));
    // Were the repeat counted, there would be 12 floors and two camera calls.
    tower->delFloor(Floor(2));
    EXPECT_EQ(tower->m_floors.size(), 11u);
    EXPECT_EQ(screen.m_downs, 1);
    // An ended level adds no floor and starts none; the screen ignores the camera call.
    screen.m_isEnd = true;
    // Floor 3 has not been reported before, so only the ended level can hold it back. m_ind stays
    // at the 10 it reached with floor 2.
    tower->delFloor(Floor(3));
    EXPECT_EQ(tower->m_floors.size(), 11u);
    EXPECT_EQ(tower->m_ind, 10);
}

TEST_F(Tower, AFloorClearAtItsFirstPollReportsItselfAfterATenthOfASecond) {
    StartTower(1);
    for (TrapView* cell : Cells(9))
        cell->lightClear();
    Frame();
    tower->changeColor();  // starts floor 9, already empty
    Floor(9).startView();  // a second start adds no second poll
    // At 0.06 s the first poll is not yet due; the second run brings the total to 0.12 s, just
    // past it. One added floor, not two, shows that the repeated start had no effect.
    Run(0.06f);
    EXPECT_FALSE(Floor(9).m_isBreak);
    EXPECT_EQ(tower->m_floors.size(), 10u);
    Run(0.06f);
    EXPECT_EQ(tower->m_floors.size(), 11u);
    EXPECT_FALSE(tower->m_floors[9]) << "no cells left: removed at the same poll";
}

TEST_F(Tower, ItsLayersMeetOnlyWhereThePlayNeedsThem) {
    BuildTower(1, 0);
    using namespace TowerLayout;
    // Parts meet only parts; balls pass balls and the catch volume; floors pass floors and the
    // catch volume; the catch volume passes itself. Every other pair meets.
    auto ignored = [](int a, int b) {
        auto is = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
        // True when exactly one of the two is the part layer. Two part layers pass this line and
        // match no pair below, so they meet.
        if ((a == kPartLayer) != (b == kPartLayer)) return true;
        return is(kBallLayer, kBallLayer) || is(kBallLayer, kCatchLayer) ||
               is(kFloorLayer, kCatchLayer) || is(kFloorLayer, kFloorLayer) ||
               is(kCatchLayer, kCatchLayer);
    };
    // Goes through each pair in both orders, so a rule set in one direction only would fail too.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            EXPECT_EQ(platform::Physics::GetIgnoreLayerCollision(a, b), ignored(a, b))
                << "layers " << a << " and " << b;
}
