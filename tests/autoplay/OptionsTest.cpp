// The autoplayer's options on the game's command line.
#include "critter-tower/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

// Tries each option at its limits and one step past them, then reads the values of a full line
// back.
TEST(AutoplayOptions, NumbersStayInTheirRanges) {
    struct Case {
        std::vector<std::string> extra;
        const char* error;  // "" when accepted
    };
    const Case cases[] = {
        {{"--levels", "1-50"}, ""},
        {{"--levels", "50"}, ""},
        {{"--levels", "0-3"}, "bad value for --levels: 0-3"},
        {{"--levels", "3-2"}, "bad value for --levels: 3-2"},
        {{"--levels", "1-"}, "bad value for --levels: 1-"},
        {{"--seeds", "999"}, ""},
        {{"--seeds", "1000"}, "bad value for --seeds: 1000"},
        {{"--seeds", "0"}, "bad value for --seeds: 0"},
        {{"--jobs", "1"}, ""},
        {{"--jobs", "64"}, ""},
        {{"--jobs", "65"}, "bad value for --jobs: 65"},
        {{"--jobs", "0"}, "bad value for --jobs: 0"},
        {{"--report", ""}, "--report needs a path, got an empty one"},
        {{"--jobs"}, "--jobs needs a value"},
    };
    for (const Case& c : cases) {
        // The extra arguments go last, so the lone --jobs case ends the line and has nothing after
        // it to take as its value.
        std::vector<std::string> args = {"--headless", "--autoplay", "--report", "r"};
        // The other cases need a valid --levels beside --report, or they would fail for the
        // missing option and not for their own value.
        if (c.extra[0] != "--levels") args.insert(args.end(), {"--levels", "1-2"});
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(c.extra[0] + " " + (c.extra.size() > 1 ? c.extra[1] : ""));
        auto line = ParseCommandLine(args);
        // *c.error is the first character, which is 0 just for the empty string, so an accepted
        // line must be Ok and have an empty error.
        EXPECT_EQ(line.Ok(), *c.error == 0);
        EXPECT_EQ(line.Error(), c.error);
    }
    auto parsed = ParseCommandLine({"--headless", "--autoplay", "--levels", "3-7", "--seeds", "4",
                                    "--report", "r", "--jobs", "2", "--revive"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const CommandLine& line = parsed.Value();
    EXPECT_EQ(line.autoplay.firstLevel, 3);
    EXPECT_EQ(line.autoplay.lastLevel, 7);
    EXPECT_EQ(line.autoplay.seeds, 4);
    EXPECT_EQ(line.autoplay.jobs, 2);
    EXPECT_TRUE(line.autoplay.revive);
    EXPECT_EQ(ReportJobs(line.autoplay), 2);
    auto unasked = ParseCommandLine({"--headless", "--autoplay", "--levels", "1", "--report", "r"});
    ASSERT_TRUE(unasked.Ok()) << unasked.Error();
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1 job
    // and holds 128 cores to 64.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(ReportJobs(unasked.Value().autoplay), std::clamp(cores, 1, 64))
        << "one per core unless asked";
}

// With at most 999 seeds the levels' ranges cannot meet: level 1 ends at 1999 and level 2 starts
// at 2001.
TEST(AutoplayOptions, ARunsSeedIsItsLevelTimesAThousandPlusItsNumber) {
    EXPECT_EQ(RunSeed(1, 1), 1001u);
    EXPECT_EQ(RunSeed(7, 3), 7003u);
    EXPECT_EQ(RunSeed(50, 999), 50999u);
}

}  // namespace
