/*
 * Feeds argument lists to ParseCommandLine and checks both outcomes: the values in an accepted
 * line and the exact text of a refusal. The tests go through the Parse helper, which turns a
 * Result into an optional plus an error string, so one call yields both. Tables of cases cover
 * number ranges, window sizes and options that depend on each other.
 */
#include "critter-tower/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The line read, or nothing with the refusal in error (empty when read).
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    // The arguments are taken by value so that a test can pass a braced list directly.
    platform::Result<CommandLine> line = ParseCommandLine(args);
    error = line.Error();
    if (!line.Ok()) return std::nullopt;
    return std::move(line).Value();
}

TEST(CommandLine, SecondsPerFrameStayInASaneRange) {
    struct Case {
        const char* dt;
        bool accepted;
    };
    // The lower bound itself is accepted: 0.0001 passes and 0.00009 does not. The upper bound lies
    // between 0.3333 and 0.34. The last row shows that trailing text spoils a number that would
    // otherwise be in range.
    const Case cases[] = {
        {"0.0001", true}, {"0.00009", false}, {"0.02", true},   {"0.3333", true},
        {"0.34", false},  {"0", false},       {"-0.01", false}, {"1e-50", false},
        {"1e308", false}, {"inf", false},     {"nan", false},   {"0.02s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        std::string error;
        auto line = Parse({"--headless", "--dt", c.dt}, error);
        EXPECT_EQ(line.has_value(), c.accepted);
        EXPECT_EQ(error, c.accepted ? "" : std::string("bad value for --dt: ") + c.dt);
    }
}

TEST(CommandLine, PathOptionsRefuseAnEmptyPath) {
    for (const char* option : {"--data-dir", "--resources", "--input", "--screenshot"}) {
        SCOPED_TRACE(option);
        std::string error;
        EXPECT_FALSE(Parse({option, ""}, error));
        EXPECT_EQ(error, std::string(option) + " needs a path, got an empty one");
        error.clear();
        // The added --frames 1 is there for --screenshot, which is refused without a frame count;
        // the other three options accept it too.
        EXPECT_TRUE(Parse({option, "folder", "--frames", "1"}, error));
    }
}

TEST(CommandLine, HelpIsAnOptionAndTheUsageNamesEveryOption) {
    std::string error;
    // Help and version win over any value the line holds.
    for (const char* help : {"--help", "-h"}) {
        auto line = Parse({"--headless", "--dt", "inf", help}, error);
        ASSERT_TRUE(line) << error;
        EXPECT_TRUE(line->help);
        EXPECT_FALSE(line->version);
    }
    // The x would be refused as a frame count in a line without --version.
    auto version = Parse({"--frames", "x", "--version"}, error);
    ASSERT_TRUE(version) << error;
    EXPECT_TRUE(version->version);
    EXPECT_FALSE(version->help);
    EXPECT_FALSE(Parse({"--frames", "1"}, error)->version);
    EXPECT_FALSE(Parse({"--frames", "1"}, error)->help);
    EXPECT_FALSE(Parse({"--frames", "1"}, error)->showFps);
    EXPECT_TRUE(Parse({"--show-fps"}, error)->showFps);
    // The space appended to each option makes the search match the whole word, so a longer option
    // with the same beginning does not count as a mention.
    for (const char* option :
         {"--help", "--headless", "--frames", "--dt", "--start-level", "--input", "--seed",
          "--data-dir", "--resources", "--screenshot", "--no-vsync", "--window-size", "--show-fps",
          "--version", "--log-level"})
        EXPECT_NE(Usage().find(std::string(option) + " "), std::string::npos) << option;
}

TEST(CommandLine, TheWindowsOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // "" when accepted
    };
    const Case cases[] = {
        {{"--window-size", "720x1280"}, ""},
        {{"--window-size", "1x1"}, ""},
        {{"--window-size", "0x800"}, "bad value for --window-size: 0x800"},
        {{"--window-size", "450"}, "bad value for --window-size: 450"},
        {{"--window-size", "450x800x2"}, "bad value for --window-size: 450x800x2"},
        {{"--screenshot", "a.png", "--frames", "1"}, ""},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N with N at least 1"},
        {{"--screenshot", "a.png", "--frames", "3", "--headless"},
         "--screenshot draws in the window; it does not go with --headless"},
    };
    for (const Case& c : cases) {
        // Each row needs at least two arguments, because the trace prints the second one.
        SCOPED_TRACE(c.args[1]);
        std::string error;
        auto line = Parse(c.args, error);
        // An empty expected error means the line must be accepted, so the first character being
        // the terminator stands for success.
        EXPECT_EQ(line.has_value(), *c.error == 0);
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    auto line = Parse({"--window-size", "720x1280", "--no-vsync"}, error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->windowSize, glm::ivec2(720, 1280));
    EXPECT_FALSE(line->vsync);
    // An empty command line is valid and shows the defaults: vsync on and a 450 by 800 window.
    EXPECT_TRUE(Parse({}, error)->vsync);
    EXPECT_EQ(Parse({}, error)->windowSize, glm::ivec2(450, 800));
}

}  // namespace
