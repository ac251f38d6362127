// The sandbox as a developer calls it: --list names every sample, a wrong line is refused in one
// line, and each sample runs headless without touching the player's files.
#include "SandboxRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sandbox_testing::RunSandbox;
using testing_support::GameRun;
using testing_support::TempFolder;

// The whole text is compared, so a new sample, a reworded description or a shifted column must be
// changed here too. Names are padded so that each description starts in the same column: "eases"
// takes six spaces and "widgets" four.
TEST(SandboxLine, ListNamesEverySampleWithWhatItShows) {
    TempFolder scratch;
    GameRun run = RunSandbox(scratch, {"--list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "eases      every ease of the tweens, as a curve and a marker sweeping along it "
              "every 2 s\n"
              "tower      the tower alone under physics, its floors started, as the game's camera "
              "sees it\n"
              "widgets    the game's dialogs, buttons and switches laid out side by side\n");
}

// Every refusal has the same shape: status 2, nothing on standard output, and one line on standard
// error made of the prefix, the reason and the pointer to the help.
TEST(SandboxLine, AWrongLineIsRefusedInOneLineWithExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string why;
    };
    // Some rows also pin which check wins. The empty screenshot path comes without --frames, yet
    // the path is what gets reported, and the --headless clash is given a valid frame count so
    // that only the clash is left to refuse. "Tower" shows that sample names are matched by case.
    const Case cases[] = {
        {{}, "a sample's name is needed (sandbox --list names them)"},
        {{"--headless"}, "a sample's name is needed (sandbox --list names them)"},
        {{"boat", "--headless"}, "no sample is named boat (sandbox --list names them)"},
        {{"Tower", "--headless"}, "no sample is named Tower (sandbox --list names them)"},
        {{"tower", "--headless", "--screenshot", "x.png", "--frames", "1"},
         "--screenshot draws in the window; it does not go with --headless"},
        {{"tower", "--screenshot", "x.png"}, "--screenshot needs --frames N with N at least 1"},
        {{"tower", "--screenshot", "x.png", "--frames", "0"},
         "--screenshot needs --frames N with N at least 1"},
        {{"tower", "--screenshot", ""}, "--screenshot needs a path, got an empty one"},
        {{"tower", "--frames", "-1"}, "bad value for --frames: -1"},
        {{"tower", "--frames", "ten"}, "bad value for --frames: ten"},
        {{"tower", "eases"}, "unknown argument: eases"},
        {{"tower", "--headless", "--input", "missing.txt"}, "cannot read missing.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder scratch;
        GameRun run = RunSandbox(scratch, c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Equality, not a search, so an extra log line before or after the refusal fails the test
        // as well.
        EXPECT_EQ(run.err, "sandbox: " + c.why + " (see sandbox --help)\n");
    }
}

// Headless, each sample builds and steps its frames with nothing logged as wrong, and leaves no
// file behind: neither in the player's data folder nor its own temporary one.
TEST(SandboxLine, EverySampleRunsHeadlessAndLeavesNoFiles) {
    for (const char* sample : {"eases", "tower", "widgets"}) {
        SCOPED_TRACE(sample);
        TempFolder scratch;
        GameRun run = RunSandbox(scratch, {sample, "--headless", "--frames", "120"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        // Only the two tags are searched for, so other log lines may appear on standard error.
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[warning]"), std::string::npos) << run.err;
        // RunSandbox creates "tmp" but only passes the path of "data" to the program. If "data"
        // exists the program made it, while "tmp" always exists and has to be checked for being
        // empty.
        EXPECT_FALSE(fs::exists(scratch.Path() / "data"));
        EXPECT_TRUE(fs::is_empty(scratch.Path() / "tmp"));
    }
}

// A sample whose resources are missing names what it misses and exits with 1, without a frame;
// one that needs none runs anyway.
TEST(SandboxLine, ASampleWithoutItsResourcesSaysWhatIsMissingAndFails) {
    struct Case {
        const char* sample;
        const char* removed;  // from a copy of the shipped resources; null: an empty folder
        int status;
        std::string error;
    };
    // With an empty folder the tower and the widgets already stop at the scene. The rows about a
    // single template therefore need a full copy with just that one file taken out, or the scene
    // error would come first.
    const Case cases[] = {
        {"eases", nullptr, 0, ""},
        {"tower", nullptr, 1, "[error] no scene \"MainGame\""},
        {"widgets", nullptr, 1, "[error] no scene \"MainGame\""},
        {"tower", "Prefab/MainGame/TrapGroup_a1.prefab", 1,
         "[error] the tower sample needs the template Prefab/MainGame/TrapGroup_a1 with a "
         "TrapGroupView\n"},
        {"widgets", "Prefab/Public/TipsDialog.prefab", 1,
         "[error] the widgets sample finds no template Prefab/Public/TipsDialog\n"},
        {"widgets", "Prefab/Public/DialogueBox.prefab", 1,
         "[error] the widgets sample finds no template Prefab/Public/DialogueBox\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " without " + (c.removed ? c.removed : "anything"));
        TempFolder scratch;
        const fs::path resources = scratch.Path() / "resources";
        fs::create_directories(resources);
        if (c.removed) {
            // The removal works on a copy inside scratch, so the resources in the source tree stay
            // whole for the other tests.
            fs::copy(CT_SOURCE_DIR "/resources", resources, fs::copy_options::recursive);
            // The path must match a shipped file exactly: remove reports a missing file only
            // through its result, which is not looked at here, and the copy would then stay
            // complete.
            fs::remove(resources / c.removed);
        }
        GameRun run = RunSandbox(
            scratch, {c.sample, "--headless", "--frames", "5", "--resources", resources.string()});
        EXPECT_EQ(run.status, c.status) << run.err;
        // An empty expected text would be found in any output, so the sample that should succeed
        // is checked for having no error lines instead.
        if (c.error.empty())
            EXPECT_EQ(run.ErrorLines().size(), 0u) << run.err;
        else
            EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

TEST(SandboxLine, ABadInputScriptIsRefusedWithItsLine) {
    TempFolder scratch;
    scratch.Write("finger.txt", "at 0.5 tap 0 0\nat 1 jump\n");
    const std::string script = (scratch.Path() / "finger.txt").string();
    GameRun run = RunSandbox(scratch, {"widgets", "--headless", "--input", script});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "sandbox: " + script + ": line 2: unknown command \"jump\" (see sandbox --help)\n");
}

TEST(SandboxLine, WithoutADisplayItSaysToRunHeadless) {
    TempFolder scratch;
    // RunSandbox adds its own variables with try_emplace, so these values are kept. They override
    // what the child would get from the desktop running the tests, which makes the outcome the
    // same on a machine with a screen.
    GameRun run = RunSandbox(scratch, {"tower"},
                             {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Only the opening and the advice are matched; what stands between them is left free.
    EXPECT_NE(run.err.find("sandbox: no display available"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Use --headless to run the sample without a window."), std::string::npos)
        << run.err;
}

}  // namespace
