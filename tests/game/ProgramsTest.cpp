// The game, bundle-tool, net-probe and the sandbox answer --help, --version, --log-level and a
// refused command line the same way, as a packager or a pipeline relies on.
#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::GameRun;
using testing_support::StartProgram;
using testing_support::TempFolder;

// Each name serves as the file name under bin, the word after "Usage: ", the start of the version
// line and the prefix of an error, so a renamed binary must change all of them together.
const char* const kPrograms[] = {"critter-tower", "bundle-tool", "net-probe", "sandbox"};

// Starts the named binary and returns its status, stdout and stderr from FinishGame. The scratch
// folder is a local of this call, so runs share no data folder, and it stays alive until
// FinishGame, which also takes it, has returned.
GameRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& env = {}) {
    TempFolder scratch;
    std::map<std::string, std::string> variables = env;
    // try_emplace leaves an XDG_DATA_HOME the caller put in env as it is; otherwise the variable
    // points into the scratch folder and not at the data folder of whoever runs the tests.
    variables.try_emplace("XDG_DATA_HOME", (scratch.Path() / "data").string());
    return testing_support::FinishGame(
        StartProgram(CT_BINARY_DIR "/bin/" + program, args, scratch, variables), scratch);
}

TEST(Programs, HelpGoesToStandardOutputWithRangesDefaultsAndExitStatuses) {
    // Options whose value is a number or a word from a list; each says its range and default.
    const std::regex valued(R"(^  (-\w,)?--[a-z-]+ (N|S|ID|LEVEL|WxH|A-B) )");
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        GameRun run = RunProgram(program, {"--help"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with(std::string("Usage: ") + program + " [options]"))
            << run.out;
        // Literal pieces of the help, spaces included, so a change to the wording or column layout
        // of a shared option has to be made in all four programs.
        for (const char* shared : {"  -h,--help ", "  --version ", "  --log-level LEVEL ",
                                   "(trace|debug|info|warn|error|off; default $SPDLOG_LEVEL, "
                                   "else info)",
                                   ", 2 a refused command line.\n", "Environment: SPDLOG_LEVEL"})
            EXPECT_NE(run.out.find(shared), std::string::npos) << shared;
        std::istringstream lines(run.out);
        int counted = 0;
        for (std::string line; std::getline(lines, line);) {
            // Flags without a value, such as --version, and lines of plain text do not match and
            // carry no range to check.
            if (!std::regex_search(line, valued)) continue;
            ++counted;
            // The line must end in one bracket holding a range, a semicolon and a default. "(1 to
            // 999; default 1)" passes: "1 to 999" has no semicolon or bracket, and "1" follows ";
            // default ". Text after the closing bracket fails.
            EXPECT_TRUE(std::regex_search(line, std::regex(R"(\([^;()]+; default [^)]+\)$)")))
                << line;
        }
        // Without this the loop would pass on help in which no line matched. The --log-level line
        // alone is enough to reach 1.
        EXPECT_GE(counted, 1);
    }
    // The short form is used here, so these checks also show that -h prints the help.
    GameRun game = RunProgram("critter-tower", {"-h"});
    for (const char* option :
         {"  --dt S ", "(0.0001 to 0.3333; default 1/60)", "  --window-size WxH ",
          "(1x1 or more; default 450x800)", "(1 to 50; default the menu)", "  --jobs N ",
          "(1 to 64; default one per core)", "(1 to 999; default 1)", "  --data-dir DIR "})
        EXPECT_NE(game.out.find(option), std::string::npos) << option;
    // Help asked for after a command is that command's own, and it is given although BUNDLE and
    // DIR are absent, with status 0 and not the 2 of a refused line.
    GameRun pack = RunProgram("bundle-tool", {"extract", "--help"});
    EXPECT_EQ(pack.status, 0);
    EXPECT_TRUE(pack.out.starts_with("Usage: bundle-tool extract [options] BUNDLE DIR\n\n"))
        << pack.out;
    EXPECT_NE(pack.out.find("(1 or more; default 268435456, 256 MiB)"), std::string::npos);
}

TEST(Programs, VersionNamesTheProgramItsVersionAndTheCheckoutsRevision) {
    // Built from a git checkout, the revision is named; from a source tarball, it is not.
    const bool checkout = std::filesystem::exists(CT_SOURCE_DIR "/.git");
    // In a checkout the pattern accepts "sandbox 1.2.3 (git 0a1b2c3-dirty)". Elsewhere it is
    // empty, and since the match below covers the whole output, a revision printed there fails the
    // test.
    const std::string revision = checkout ? R"( \(git [0-9a-f]{7,40}(-dirty)?\))" : "";
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        GameRun run = RunProgram(program, {"--version"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(std::regex_match(
            run.out, std::regex(std::string(program) + R"( \d+\.\d+\.\d+)" + revision + "\n")))
            << run.out;
    }
}

TEST(Programs, ARefusedCommandLineIsOneLineOnStandardErrorAndExitsTwo) {
    struct Case {
        const char* program;
        std::vector<std::string> args;
        // Only the middle of the message; the program's name before it and the pointer to --help
        // after it are added when the output is compared.
        std::string why;
    };
    // Values sit just outside a limit where there is one: 65536 is one above the highest 16-bit
    // port, and 0 and 3600.5 lie on either side of what --seconds takes.
    std::vector<Case> cases = {
        {"critter-tower", {"--frames", "-1"}, "bad value for --frames: -1"},
        {"critter-tower", {"--start-level"}, "--start-level needs a value"},
        {"bundle-tool",
         {},
         "a command is needed: pack, manifest, list, extract, scramble or "
         "unscramble"},
        {"bundle-tool", {"list"}, "BUNDLE is required"},
        {"bundle-tool",
         {"extract", "a.u3d", "out", "--max-bytes", "0"},
         "bad value for --max-bytes: 0"},
        {"bundle-tool", {"pack", "src", "x.u3d", "--color", "red"}, "unknown argument: --color"},
        {"net-probe", {"127.0.0.1"}, "HOST and PORT are needed"},
        {"net-probe", {"127.0.0.1", "65536", "--ping", "1"}, "bad value for PORT: 65536"},
        {"net-probe", {"127.0.0.1", "9", "--ping", "65536"}, "bad value for --ping: 65536"},
        {"net-probe",
         {"127.0.0.1", "9", "--ping", "1", "--seconds", "0"},
         "bad value for --seconds: 0"},
        {"net-probe",
         {"127.0.0.1", "9", "--ping", "1", "--seconds", "3600.5"},
         "bad value for --seconds: 3600.5"},
    };
    // Adds two cases for each of the four programs to the eleven above, 19 in all; these are the
    // only ones that run the sandbox.
    for (const char* program : kPrograms) {
        cases.push_back({program, {"--log-level", "loud"}, "bad value for --log-level: loud"});
        cases.push_back({program, {"--bogus"}, "unknown argument: --bogus"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + ": " + c.why);
        GameRun run = RunProgram(c.program, c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Compared whole, so a second line or a log message on stderr fails too. The fourth case
        // expects "bundle-tool: BUNDLE is required (see bundle-tool --help)" and a newline.
        EXPECT_EQ(run.err,
                  std::string(c.program) + ": " + c.why + " (see " + c.program + " --help)\n");
    }
}

TEST(Programs, TheLogLevelComesFromTheCommandLineOverTheEnvironment) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        bool info;  // whether the info line about the data folder is written
    };
    // The variable is also tried in its "logger=level" form, with the game's name as the logger.
    // The last case sets both sources against each other: info on the command line must win over
    // off in the environment.
    const Case cases[] = {
        {{}, {}, true},
        {{"--log-level", "info"}, {}, true},
        {{"--log-level", "debug"}, {}, true},
        {{"--log-level", "warn"}, {}, false},
        {{"--log-level", "off"}, {}, false},
        {{}, {{"SPDLOG_LEVEL", "warn"}}, false},
        {{}, {{"SPDLOG_LEVEL", "critter-tower=error"}}, false},
        {{}, {{"SPDLOG_LEVEL", "trace"}}, true},
        {{"--log-level", "info"}, {{"SPDLOG_LEVEL", "off"}}, true},
    };
    for (const Case& c : cases) {
        // The case's own arguments go after these, so args.back() below is the level, or "0" when
        // the case gives none.
        std::vector<std::string> args = {"--headless", "--frames", "0"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(args.back() + (c.env.empty() ? "" : " " + c.env.begin()->second));
        GameRun run = RunProgram("critter-tower", args, c.env);
        EXPECT_EQ(run.status, 0) << run.err;
        // Both sides are booleans, so a case with info false checks that the line is absent, not
        // merely that it was not looked for.
        EXPECT_EQ(run.err.find("[info] data folder: ") != std::string::npos, c.info) << run.err;
    }
    // Off is off: not even an error reaches stderr.
    GameRun broken = RunProgram(
        "critter-tower", {"--headless", "--resources", "/nonexistent", "--log-level", "off"});
    // Status 1, not 2: the command line was accepted and the run failed afterwards.
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err, "");
    // The same failing run at level error does write its message, which shows that the empty
    // stderr above is the work of "off" and not of a failure that reports nothing.
    EXPECT_NE(RunProgram("critter-tower",
                         {"--headless", "--resources", "/nonexistent", "--log-level", "error"})
                  .err.find("[error] "),
              std::string::npos);
}

}  // namespace
