/*
 * Pins down the rules a tower is built by, as plain functions with no scene: floor heights and
 * turns, the order of floor names, booster chances and colour picks. Fixed rules are compared with
 * exact values or with the level table in AppConst. Random ones are drawn many times from a seeded
 * generator and compared with the expected share, within a tolerance.
 */
#include "playfield/TowerLayout.h"

#include "platform/Random.h"
#include "rules/AppConst.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace TowerLayout;

TEST(TowerLayout, FloorHeightsAndCountsOfTheShippedAndTheTestLayout) {
    EXPECT_FLOAT_EQ(FloorHeight(0, false), 30.1f);
    // Floors are 4.5 apart and go down as the index rises: 30.1 - 10 * 4.5 = -14.9.
    EXPECT_FLOAT_EQ(FloorHeight(10, false), -14.9f);
    EXPECT_FLOAT_EQ(FloorHeight(0, true), 176.3f);
    EXPECT_FLOAT_EQ(FloorHeight(41, true), 176.3f - 41 * 4.5f);
    EXPECT_EQ(BuiltFloors(false), 10);
    EXPECT_EQ(BuiltFloors(true), 42);
    // One fewer than the ten floors built, so the lowest stays held; the test layout instead gives
    // one less than the 504 passed in.
    EXPECT_EQ(StartsAtPlay(false, 120), 9);
    EXPECT_EQ(StartsAtPlay(true, 504), 503);
}

TEST(TowerLayout, TurnPatterns) {
    struct Case {
        int rotatp, built;
        bool added;
        float angle;
    };
    // Pattern 2 turns 15 degrees per built floor, but 18 for an added one, so floor 11 stands at
    // 198. Pattern 3 gives 0 for odd counts and 22.5 for even ones. Patterns 1 and 7 do not turn.
    const Case cases[] = {
        {1, 10, false, 0},   {1, 11, true, 0}, {2, 1, false, 15},   {2, 10, false, 150},
        {2, 11, true, 198},  {3, 1, false, 0}, {3, 2, false, 22.5}, {3, 11, true, 0},
        {3, 12, true, 22.5}, {7, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotatp << " " << c.built << " " << c.added);
        EXPECT_FLOAT_EQ(FloorTurn(c.rotatp, c.built, c.added), c.angle);
    }
}

TEST(TowerLayout, ATwoNameRowAlternatesStartingWithTheSecondName) {
    auto names = SplitFloorNames("trapGroupC|trapGroupD");
    ASSERT_EQ(names, (std::vector<std::string>{"trapGroupC", "trapGroupD"}));
    int cursor = 0;
    // This one step before the first name is what makes the row start with its second entry.
    AdvanceFloorCursor(cursor, names.size());
    std::vector<std::string> built;
    for (int i = 0; i < 11; ++i)
        built.push_back(NextFloorName(names, cursor));
    EXPECT_EQ(built[0], "trapGroupD");
    EXPECT_EQ(built[1], "trapGroupC");
    for (int i = 2; i < 11; ++i)
        EXPECT_EQ(built[i], built[i - 2]) << i;
    EXPECT_EQ(built[10], "trapGroupD");

    auto single = SplitFloorNames("trapGroupB");
    cursor = 0;
    AdvanceFloorCursor(cursor, single.size());
    // With a single name the cursor wraps round, so the same step still leads to that name.
    EXPECT_EQ(NextFloorName(single, cursor), "trapGroupB");
    // An empty piece between two separators is kept as a name of its own.
    EXPECT_EQ(SplitFloorNames("a||b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(TowerLayout, ToolValuesComeFromTheLevelRowBelowFifty) {
    // 49 is the last level that reads its own row; from 50 on, the fixed values checked below
    // apply.
    for (int level : {1, 2, 3, 8, 49}) {
        SCOPED_TRACE(level);
        const MissData& row = AppConst::m_MissData[level];
        ToolValues v = ToolValuesFor(level);
        EXPECT_EQ(v.m_tool1num, row.m_toolNumVal1);
        EXPECT_EQ(v.m_tool2num, row.m_toolNumVal2);
        EXPECT_EQ(v.m_tool1pval, row.m_toolProbVal1);
        EXPECT_EQ(v.m_tool2pval, row.m_toolProbVal2);
    }
    for (int level : {50, 51, 400}) {
        ToolValues v = ToolValuesFor(level);
        EXPECT_EQ(v.m_tool1num, 2);
        EXPECT_EQ(v.m_tool2num, 2);
        EXPECT_EQ(v.m_tool1pval, 20);
        EXPECT_EQ(v.m_tool2pval, 20);
    }
    EXPECT_TRUE(ForcesToolCell(ToolValuesFor(2).m_tool1pval));
    EXPECT_TRUE(ForcesToolCell(ToolValuesFor(3).m_tool2pval));
    EXPECT_FALSE(ForcesToolCell(99));
}

TEST(TowerLayout, ToolChanceHitsOnAtMostTheChanceValue) {
    // chance c hits with probability (c + 1) / 100.
    platform::Random::Seed(7);
    const int draws = 20000;
    for (int chance : {0, 10}) {
        int hits = 0;
        for (int i = 0; i < draws; ++i) {
            int cell = DrawToolCell(chance, 12);
            // A negative result means that no booster was drawn.
            if (cell < 0) continue;
            ++hits;
            EXPECT_LT(cell, 12);
        }
        // Chance 0 still hits about 200 times in 20000 draws and chance 10 about 2200 times; the
        // tolerance allows 120 either way.
        EXPECT_NEAR(hits / double(draws), (chance + 1) / 100.0, 0.006) << chance;
    }
    // Chance 100 hits on every draw, but a floor without cells has nothing to pick, so the result
    // is still -1.
    EXPECT_EQ(DrawToolCell(100, 0), -1);
    // A forced cell can land on each of the first six floors and each of their first 12 cells.
    std::set<int> floors, cells;
    for (int i = 0; i < 1000; ++i) {
        ToolSlot slot = DrawForcedToolSlot();
        floors.insert(slot.floor);
        cells.insert(slot.cell);
    }
    EXPECT_EQ(floors, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(cells, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(TowerLayout, ColourPickIsWeightedByEntries) {
    // An empty pool falls back to colour 0.
    EXPECT_EQ(PickColour({}), 0);
    platform::Random::Seed(3);
    std::map<int, int> drawn;
    // Three of the four entries are colour 4, so it should take 0.75 of the draws.
    for (int i = 0; i < 30000; ++i)
        ++drawn[PickColour({4, 4, 4, 1})];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[4] / 30000.0, 0.75, 0.01);
}
