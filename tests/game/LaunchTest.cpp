// The program itself, started the way a player or a packager would: its answers to odd command
// lines, broken installs and odd environments.
#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempFolder;

TEST(Launch, HelpPrintsTheUsageAndSucceeds) {
    TempFolder scratch;
    GameRun run = RunGame({"--help"}, scratch);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: critter-tower [options]\n\nA casual 3D shooting game"))
        << run.out;
    EXPECT_NE(run.out.find("--data-dir DIR"), std::string::npos);
    // Help goes to standard output alone, so it can be piped without log lines mixed in.
    EXPECT_EQ(run.err, "");
}

TEST(Launch, ARefusedCommandLineSaysWhyInOneLineAndExitsTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* why;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "1", "--dt", "inf"}, "bad value for --dt: inf"},
        {{"--headless", "--frames", "1", "--dt", "1e-50"}, "bad value for --dt: 1e-50"},
        {{"--data-dir", ""}, "--data-dir needs a path, got an empty one"},
        {{"--unknown"}, "unknown argument: --unknown"},
        {{"--headless", "--input", "missing.txt"}, "cannot read missing.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder scratch;
        // XDG_DATA_HOME points into the scratch folder, so a game that went on to open its default
        // data folder would leave a trace there and not in the user's home.
        GameRun run =
            RunGame(c.args, scratch, {{"XDG_DATA_HOME", (scratch.Path() / "data").string()}});
        EXPECT_EQ(run.status, 2);
        // The whole error output is compared, so a log line before or after the refusal fails the
        // test.
        EXPECT_EQ(run.err,
                  std::string("critter-tower: ") + c.why + " (see critter-tower --help)\n");
        EXPECT_EQ(run.out, "");
        // The refusal has to come before the data folder is created.
        EXPECT_FALSE(fs::exists(scratch.Path() / "data"));
    }
}

// A broken install must not play an empty scene: one error line says what is missing where.
TEST(Launch, WithoutItsStartSceneTheGameDoesNotStart) {
    struct Case {
        const char* name;
        const char* startScene;  // null: no file
        const char* named;       // what the error line names
    };
    const Case cases[] = {
        {"empty resource folder", nullptr, "Scenes/Start.scene"},
        {"scene that does not parse", "{\"objects\": [", "Scenes/Start.scene"},
        {"unknown component",
         R"({"objects": [{"name": "x", "components": [{"type": "\u001b[2JNoSuchThing"}]}]})",
         "\\x1b[2JNoSuchThing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder scratch;
        const fs::path resources = scratch.Path() / "resources";
        // The folder exists in every case, so the first row tests a missing file and not a missing
        // directory.
        fs::create_directories(resources / "Scenes");
        if (c.startScene) scratch.Write("resources/Scenes/Start.scene", c.startScene);
        GameRun run = RunGame({"--headless", "--frames", "5", "--resources", resources.string(),
                               "--data-dir", (scratch.Path() / "data").string()},
                              scratch);
        // A broken install exits with 1, while a refused command line exits with 2.
        EXPECT_EQ(run.status, 1);
        auto errors = run.ErrorLines();
        // This has to be an assertion that stops the test, because the lines below index the first
        // error.
        ASSERT_EQ(errors.size(), 1u) << run.err;
        EXPECT_NE(errors[0].find(resources.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        // Text from the file reaches the log spelled out, never as a terminal code.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    }
    // Here the resource folder itself does not exist, and the error must still give the full path
    // of the start scene.
    TempFolder scratch;
    GameRun missing = RunGame({"--headless", "--resources", (scratch.Path() / "none").string()},
                              scratch, {{"XDG_DATA_HOME", scratch.Path().string()}});
    EXPECT_EQ(missing.status, 1);
    ASSERT_EQ(missing.ErrorLines().size(), 1u) << missing.err;
    EXPECT_NE(missing.ErrorLines()[0].find((scratch.Path() / "none/Scenes/Start.scene").string()),
              std::string::npos);
}

// The XDG base directory rules count only absolute paths as valid. With HOME at /tmp/x, the value
// relative/data falls back to /tmp/x/.local/share/critter-tower, while /tmp/x/xdg is used and
// gives /tmp/x/xdg/critter-tower.
TEST(Launch, ARelativeXdgDataHomeIsIgnored) {
    TempFolder scratch;
    const std::string home = scratch.Path().string();
    struct Case {
        std::string xdg, folder;
    };
    const Case cases[] = {
        {"relative/data", home + "/.local/share/critter-tower"},
        {home + "/xdg", home + "/xdg/critter-tower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg);
        GameRun run = RunGame({"--headless", "--frames", "0"}, scratch,
                              {{"XDG_DATA_HOME", c.xdg}, {"HOME", home}});
        EXPECT_EQ(run.status, 0) << run.err;
        // The newline at the end of the searched text makes the folder match to its last
        // character, so a deeper path would not pass.
        EXPECT_NE(run.err.find("[info] data folder: " + c.folder + "\n"), std::string::npos)
            << run.err;
    }
    // This looks from the test's own working directory, where a folder taken from the relative
    // value could have appeared.
    EXPECT_FALSE(fs::exists("relative"));
}

// Without a display the game says to use --headless and touches nothing.
TEST(Launch, WithoutADisplayTheGameSaysToRunHeadlessAndWritesNothing) {
    TempFolder scratch;
    // All three variables are emptied so that a desktop session on the machine running the test,
    // or a video driver chosen there, does not give the game a display.
    GameRun run = RunGame({"--data-dir", (scratch.Path() / "data").string()}, scratch,
                          {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("critter-tower: no display available"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Use --headless to run the game without a window."), std::string::npos)
        << run.err;
    // The display check must come before the data folder is made, even though --data-dir names one
    // explicitly.
    EXPECT_FALSE(fs::exists(scratch.Path() / "data"));
}

}  // namespace
