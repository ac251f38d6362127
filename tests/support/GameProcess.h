// Runs the game program the way a player or a packager would, its output caught in files.
#pragma once

#include "support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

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

// Starts program (a path) with args, stdout and stderr going to "out" and "err" in scratch; env
// entries replace the inherited variables of the same name. A wrapper (a program and its
// arguments, by absolute path) starts the program in its stead. The pid, or -1.
inline pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                          const TempFolder& scratch,
                          const std::map<std::string, std::string>& env = {},
                          const std::vector<std::string>& wrapper = {}) {
    std::vector<std::string> words = wrapper;
    words.push_back(program);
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
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The game of this build, started as StartProgram does.
inline pid_t StartGame(const std::vector<std::string>& args, const TempFolder& scratch,
                       const std::map<std::string, std::string>& env = {},
                       const std::vector<std::string>& wrapper = {}) {
    return StartProgram(CT_BINARY_DIR "/bin/critter-tower", args, scratch, env, wrapper);
}

// Waits for a started program; status stays -1 when it did not exit (killed).
inline GameRun FinishGame(pid_t pid, const TempFolder& scratch) {
    GameRun run;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.out = scratch.Read("out");
    run.err = scratch.Read("err");
    return run;
}

inline GameRun RunGame(const std::vector<std::string>& args, const TempFolder& scratch,
                       const std::map<std::string, std::string>& env = {},
                       const std::vector<std::string>& wrapper = {}) {
    return FinishGame(StartGame(args, scratch, env, wrapper), scratch);
}

// A program on PATH by name, for wrappers such as xvfb-run; nothing when it is not installed.
inline std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program))
            return std::filesystem::path(dir) / program;
    return std::nullopt;
}

}  // namespace testing_support
