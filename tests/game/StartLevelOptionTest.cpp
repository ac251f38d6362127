/*
 * Checks how ParseCommandLine handles --start-level and --input by calling it directly with
 * argument lists, without starting the game. Accepted lines are read through Value(), refused ones
 * through the exact text of Error().
 */
#include "critter-tower/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, StartLevelTakesALevelOfTheTableAndAScriptFile) {
    // Both ends of the accepted range; the other test takes 0 and 51, their neighbours outside it.
    for (int level : {1, 50}) {
        auto line = ParseCommandLine(
            {"--headless", "--start-level", std::to_string(level), "--input", "shots.txt"});
        ASSERT_TRUE(line.Ok()) << line.Error();
        EXPECT_EQ(line.Value().startLevel, level);
        EXPECT_EQ(line.Value().inputFile, "shots.txt");
    }
    auto plain = ParseCommandLine({"--headless"});
    ASSERT_TRUE(plain.Ok());
    // An option that was not given leaves its field empty, so the caller can tell that from a
    // chosen level.
    EXPECT_FALSE(plain.Value().startLevel);
    EXPECT_FALSE(plain.Value().inputFile);
}

TEST(CommandLine, AStartLevelOutsideTheTableIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Case& c : {
             Case{{"--start-level", "0"}, "--start-level needs a level from 1 to 50, got 0"},
             Case{{"--start-level", "51"}, "--start-level needs a level from 1 to 50, got 51"},
             Case{{"--start-level", "-3"}, "--start-level needs a level from 1 to 50, got -3"},
             Case{{"--start-level", "two"}, "--start-level needs a level from 1 to 50, got two"},
             Case{{"--start-level"}, "--start-level needs a value"},
             Case{{"--input"}, "--input needs a value"},
         }) {
        // The value is optional in the label because the last two cases end right after the
        // option's name.
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        auto line = ParseCommandLine(c.args);
        EXPECT_FALSE(line.Ok());
        EXPECT_EQ(line.Error(), c.error);
    }
}
