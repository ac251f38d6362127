// The program itself, started the way a player or a packager would: its answers to odd command
// lines, broken installs and odd environments.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

struct GameRun {
    int status = -1;  // exit code, -1 if it did not exit
    std::string out, err;

    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        std::istringstream text(err);
        for (std::string line; std::getline(text, line);)
            if (line.starts_with("[error] ")) lines.push_back(line);
        return lines;
    }
};

// Runs the game with args, its output in files of scratch; env entries replace the inherited
// variables of the same name.
GameRun RunGame(const std::vector<std::string>& args, const TempFolder& scratch,
                const std::map<std::string, std::string>& env = {}) {
    std::vector<std::string> words = {CT_BINARY_DIR "/bin/critter-tower"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (!env.contains(entry.substr(0, entry.find('=')))) variables.push_back(entry);
    }
    for (const auto& [name, value] : env)
        variables.push_back(name + "=" + value);
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (auto& s : strings)
            list.push_back(s.data());
        list.push_back(nullptr);
        return list;
    };
    auto argv = pointers(words);
    auto envp = pointers(variables);
    const std::string out = (scratch.Path() / "out").string();
    const std::string err = (scratch.Path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    GameRun run;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = scratch.Read("out");
    run.err = scratch.Read("err");
    return run;
}

TEST(Launch, HelpPrintsTheUsageAndSucceeds) {
    TempFolder scratch;
    GameRun run = RunGame({"--help"}, scratch);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("usage: critter-tower")) << run.out;
    EXPECT_NE(run.out.find("--data-dir DIR"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(Launch, ARefusedCommandLineSaysWhyWithTheUsageAndExitsTwo) {
    const std::vector<std::string> refused[] = {
        {"--headless", "--frames", "1", "--dt", "inf"},
        {"--headless", "--frames", "1", "--dt", "1e-50"},
        {"--data-dir", ""},
        {"--unknown"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args.back());
        TempFolder scratch;
        GameRun run = RunGame(args, scratch);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("critter-tower: ")) << run.err;
        EXPECT_NE(run.err.find("usage: critter-tower"), std::string::npos);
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
        fs::create_directories(resources / "Scenes");
        if (c.startScene) scratch.Write("resources/Scenes/Start.scene", c.startScene);
        GameRun run = RunGame({"--headless", "--frames", "5", "--resources", resources.string(),
                               "--data-dir", (scratch.Path() / "data").string()},
                              scratch);
        EXPECT_EQ(run.status, 1);
        auto errors = run.ErrorLines();
        ASSERT_EQ(errors.size(), 1u) << run.err;
        EXPECT_NE(errors[0].find(resources.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        // Text from the file reaches the log spelled out, never as a terminal code.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    }
    TempFolder scratch;
    GameRun missing = RunGame({"--headless", "--resources", (scratch.Path() / "none").string()},
                              scratch, {{"XDG_DATA_HOME", scratch.Path().string()}});
    EXPECT_EQ(missing.status, 1);
    ASSERT_EQ(missing.ErrorLines().size(), 1u) << missing.err;
    EXPECT_NE(missing.ErrorLines()[0].find((scratch.Path() / "none/Scenes/Start.scene").string()),
              std::string::npos);
}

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
        EXPECT_NE(run.err.find("[info] data folder: " + c.folder + "\n"), std::string::npos)
            << run.err;
    }
    EXPECT_FALSE(fs::exists("relative"));
}

}  // namespace
