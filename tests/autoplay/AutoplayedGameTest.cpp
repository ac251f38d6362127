// The program autoplaying levels: the report of level 1 over ten seeds, a recorded run replayed
// headless and in a window, and the command lines it refuses.
#include "autoplay/Report.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing_support::FindOnPath;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempFolder;

// std::getline drops the newline and yields no entry after a final one, so a header and ten rows
// give 11 lines with or without a trailing newline, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The run's own line among the log's.
std::string OutcomeLine(const GameRun& run) {
    // The first match wins, so the callers here use it on runs of a single level, not on a
    // --levels report.
    for (const std::string& line : Lines(run.out))
        if (line.starts_with("level ")) return line;
    // An empty string makes a starts_with check fail and print the run's output, where an
    // exception would hide it.
    return "";
}

// Runs the real program once over ten seeds on four jobs, then checks the CSV row by row, the
// summary on standard output against those rows, and what is left on disk.
TEST(AutoplayedGame, WinsLevelOneOnEightOfTenSeedsAndReportsEveryRun) {
    TempFolder scratch;
    fs::path dir = scratch.Path() / "report";
    GameRun run =
        RunGame({"--headless", "--autoplay", "--levels", "1-1", "--seeds", "10", "--report",
                 dir.string(), "--jobs", "4", "--data-dir", (scratch.Path() / "data").string()},
                scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> rows = Lines(scratch.Read("report/report.csv"));
    // The header and one row for each seed. It is an ASSERT because the loop below indexes rows[1]
    // to rows[10].
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0],
              "level,seed,won,shots,balls_left,revives,game_seconds,cells_broken,"
              "cells_fallen,template,end");
    int wins = 0;
    // With the header at index 0, s is both the row's index and the seed's number: rows[1] must
    // hold seed 1001 and rows[10] seed 1010. The rows must therefore stand in seed order,
    // whichever of the four jobs finishes first.
    for (int s = 1; s <= 10; ++s) {
        auto row = autoplay::ParseReportRow(rows[s]);
        ASSERT_TRUE(row) << rows[s];
        EXPECT_EQ(row->level, 1);
        EXPECT_EQ(row->seed, 1000u + s) << "seed s of level n is n * 1000 + s";
        EXPECT_EQ(row->revives, 0) << "no revive without --revive";
        // Level 1 starts with 15 balls, as the cut-off run below shows with 0 shots and 15 left.
        // Without a revive nothing may raise the sum above that.
        EXPECT_LE(row->shots + row->ballsLeft, 15);
        EXPECT_GT(row->gameSeconds, 0.0);
        EXPECT_EQ(row->floorTemplate, "trapGroupB");
        // CutOff marks a run still in play when its frames ran out; here each run must reach a win
        // or a loss by itself.
        EXPECT_NE(row->end, autoplay::RunEnd::CutOff);
        if (row->won) {
            ++wins;
            // Broken and fallen cells are counted apart, so only their sum can be held against the
            // goal.
            EXPECT_GE(row->cellsBroken + row->cellsFallen, 120) << "two colours of 60 animals";
        }
    }
    EXPECT_GE(wins, 8);
    // The summary must agree with the rows just counted: nine won rows need "level 1: won 9/10".
    EXPECT_NE(run.out.find("level 1: won " + std::to_string(wins) + "/10"), std::string::npos)
        << run.out;
    std::string html = scratch.Read("report/report.html");
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "runs")) << "the runs' scratch folders go once all are in";
    EXPECT_FALSE(fs::exists(scratch.Path() / "data" / "prefs.json"))
        << "the runs keep their records apart from the player's";
}

// Thirty frames end the run before the first shot, so its outcome is fixed: nothing fired, all 15
// balls left and neither a win nor a loss.
TEST(AutoplayedGame, ARunStillInPlayAtItsLastFrameIsCutOff) {
    TempFolder scratch;
    GameRun run = RunGame({"--headless", "--autoplay", "--start-level", "1", "--seed", "1",
                           "--frames", "30", "--result", (scratch.Path() / "row.csv").string(),
                           "--data-dir", (scratch.Path() / "data").string()},
                          scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(
        OutcomeLine(run).starts_with("level 1 seed 1: cut off after 0 shots, 15 balls left"))
        << run.out;
    auto row = autoplay::ParseReportRow(Lines(scratch.Read("row.csv")).at(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->end, autoplay::RunEnd::CutOff);
    EXPECT_FALSE(row->won);
}

// The two runs get data folders of their own: the replay must build the same record from nothing,
// not find the one the first run saved.
TEST(AutoplayedGame, ARecordedRunReplaysToTheSameEndAndRecord) {
    TempFolder scratch;
    std::string replay = (scratch.Path() / "run.json").string();
    GameRun recorded =
        RunGame({"--headless", "--autoplay", "--start-level", "2", "--seed", "7", "--record",
                 replay, "--data-dir", (scratch.Path() / "first").string()},
                scratch);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    GameRun replayed = RunGame(
        {"--headless", "--replay", replay, "--data-dir", (scratch.Path() / "second").string()},
        scratch);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    std::string outcome = OutcomeLine(recorded);
    // Checked before the comparison below, since two runs that both printed no outcome would give
    // equal empty strings.
    EXPECT_TRUE(outcome.starts_with("level 2 seed 7: ")) << recorded.out;
    EXPECT_NE(outcome.find(" shots, "), std::string::npos);
    EXPECT_EQ(OutcomeLine(replayed), outcome);
    std::string record = scratch.Read("first/prefs.json");
    // Shows that the recorded run really saved a record, so that the equality below compares
    // something of substance.
    EXPECT_NE(record.find("m_hightSrc"), std::string::npos);
    EXPECT_EQ(scratch.Read("second/prefs.json"), record);
}

// The level stored by a win is the higher of the one already reached and the one after the level
// played: with 7 reached, winning level 1 leaves 7; with 1 reached, it stores 2.
TEST(AutoplayedGame, AStartLevelBelowTheRecordsLevelLeavesTheRecordsLevel) {
    TempFolder scratch;
    fs::create_directories(scratch.Path() / "data");
    // Level 1 on seed 1 is won: the win saves the level after the one played.
    for (auto [reached, stored] : {std::pair{7, 7}, std::pair{1, 2}}) {
        SCOPED_TRACE(reached);
        // SaveData is a string that itself holds JSON, here {"UserData":{"m_missInd":7}} on the
        // first pass. Hence dump() escapes the inner quotes, and the check below parses twice.
        nlohmann::json prefs = {
            {"SaveData", R"({"UserData":{"m_missInd":)" + std::to_string(reached) + "}}"}};
        // Written anew on each pass, so the second case starts from level 1 and not from the
        // record the first run left.
        scratch.Write("data/prefs.json", prefs.dump());
        GameRun run = RunGame({"--headless", "--autoplay", "--start-level", "1", "--seed", "1",
                               "--data-dir", (scratch.Path() / "data").string()},
                              scratch);
        ASSERT_EQ(run.status, 0) << run.err;
        // The win is a precondition: after a lost run, an unchanged level would prove nothing.
        ASSERT_TRUE(OutcomeLine(run).starts_with("level 1 seed 1: won")) << run.out;
        auto record = nlohmann::json::parse(
            nlohmann::json::parse(scratch.Read("data/prefs.json"))["SaveData"].get<std::string>());
        EXPECT_EQ(record["UserData"]["m_missInd"], stored);
    }
}

// Records headless and replays in a real window under a virtual X display, so the replay also
// passes through the scaling of pointer positions to another screen size.
TEST(AutoplayedGame, ARecordedRunReplaysInASmallerWindowToTheSameEnd) {
    std::optional<fs::path> xvfb = FindOnPath("xvfb-run");
    if (!xvfb) GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps installs it)";
    TempFolder scratch;
    std::string replay = (scratch.Path() / "run.json").string();
    // This run turns the view twice: a drag scaled with the window would turn it less.
    GameRun recorded =
        RunGame({"--headless", "--autoplay", "--start-level", "1", "--seed", "4", "--record",
                 replay, "--data-dir", (scratch.Path() / "first").string()},
                scratch);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    // Without a drag in the file, the replay would pass even if drags were scaled wrongly.
    ASSERT_NE(scratch.Read("run.json").find("\"move\""), std::string::npos);
    // The window is a quarter of 720x1280 each way. The dummy audio driver needs no sound device,
    // and -a lets xvfb-run pick a free display number, so runs side by side do not collide.
    GameRun replayed = RunGame({"--replay", replay, "--window-size", "180x320", "--no-vsync",
                                "--data-dir", (scratch.Path() / "second").string()},
                               scratch, {{"SDL_AUDIODRIVER", "dummy"}},
                               {xvfb->string(), "-a", "-s", "-screen 0 720x1280x24"});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_TRUE(OutcomeLine(recorded).starts_with("level 1 seed 4: won")) << recorded.out;
    EXPECT_EQ(OutcomeLine(replayed), OutcomeLine(recorded));
    EXPECT_EQ(scratch.Read("second/prefs.json"), scratch.Read("first/prefs.json"));
}

// Each refusal must exit with status 2 and name its reason on standard error after the program's
// own prefix.
TEST(AutoplayedGame, RefusesBadCommandLinesAndBadReplaysWithTheReason) {
    TempFolder scratch;
    // The closing brace is missing, so the text fails as JSON before its fields count for
    // anything.
    scratch.Write("broken.json", "{\"format\": 1, \"level\": 2");
    std::string broken = (scratch.Path() / "broken.json").string();
    struct Case {
        std::vector<std::string> args;
        // A part of the message is enough: the file errors also carry a path that changes with the
        // scratch folder.
        const char* says;
    };
    // The ranges are tried just past their ends: level 51 where 50 is the last, 0 seeds, 65 jobs
    // where 64 is the most. The last two cases pass the command line and fail on the replay file
    // itself.
    const Case cases[] = {
        {{"--autoplay", "--start-level", "1"}, "--autoplay plays headless; add --headless"},
        {{"--headless", "--autoplay"}, "--autoplay needs --start-level N or --levels A-B"},
        {{"--headless", "--autoplay", "--levels", "1-2"}, "--levels and --report go together"},
        {{"--headless", "--autoplay", "--levels", "2-1", "--report", "r"},
         "bad value for --levels: 2-1"},
        {{"--headless", "--autoplay", "--levels", "1-51", "--report", "r"},
         "bad value for --levels: 1-51"},
        {{"--headless", "--autoplay", "--levels", "1", "--report", "r", "--seeds", "0"},
         "bad value for --seeds: 0"},
        {{"--headless", "--autoplay", "--levels", "1", "--report", "r", "--jobs", "65"},
         "bad value for --jobs: 65"},
        {{"--headless", "--replay", broken, "--seed", "3"}, "--replay takes its level, seed"},
        {{"--headless", "--start-level", "1", "--record", "x.json"},
         "--revive, --levels, --result and --record go with --autoplay"},
        {{"--headless", "--replay", broken}, "broken.json: not a JSON object"},
        {{"--headless", "--replay", (scratch.Path() / "none.json").string()}, "cannot read "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        GameRun run = RunGame(c.args, scratch);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("critter-tower: ")) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // A refused line must stop before its report folder is made.
    EXPECT_FALSE(fs::exists(scratch.Path() / "r"));
}

}  // namespace
