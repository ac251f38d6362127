// The game's saver killed at random moments must always leave one complete record that it saved,
// which the next start reads.
#include "platform/storage/JsonRecord.h"
#include "platform/storage/Preferences.h"
#include "rules/SaveDataManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

// POSIX leaves this declaration to the program; posix_spawn takes it so that the saver runs with
// the test's own environment.
extern char** environ;

namespace {

// Prefers the save_loop that lies beside the running test and falls back to the build folder. A
// failed read_symlink gives an empty path, which would turn into a bare "save_loop" in the working
// folder, hence the check of the error first.
std::filesystem::path SaveLoopProgram() {
    std::error_code error;
    auto beside =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "save_loop";
    if (!error && std::filesystem::exists(beside)) return beside;
    return CT_BINARY_DIR "/bin/save_loop";
}

// Starts the saver and waits for its "ready <level>" line; returns its pid, or -1.
pid_t StartSaver(const std::filesystem::path& folder, int& readyLevel) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The saver's standard output becomes the pipe's write end, and its copy of the read end is
    // closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = SaveLoopProgram().string();
    std::string data = folder.string();
    char* argv[] = {program.data(), data.data(), nullptr};
    pid_t pid = -1;
    int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string line;
    char c;
    // The parent has closed its own write end by now, so a saver that exits without a full line
    // ends this loop at end of file instead of leaving it blocked.
    while (spawned == 0 && ::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(out[0]);
    if (spawned != 0) return -1;
    // Without a ready line the saver may still be running, so it is killed and reaped before the
    // failure is returned.
    if (std::sscanf(line.c_str(), "ready %d", &readyLevel) != 1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    // The read end is closed already; the saver prints nothing after its ready line, so this
    // cannot stop it with SIGPIPE.
    return pid;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(SaveCrash, EveryKillLeavesOneCompleteSavedRecord) {
    testing_support::TempFolder folder;
    // The fixed seed repeats the same pauses in every run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(1155);
    std::uniform_int_distribution<int> pauseMicros(0, 20000);
    // A new record has level 1, so the first saver in the empty folder reports level 2.
    int lastLevel = 1;
    int leftovers = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        int readyLevel = 0;
        pid_t pid = StartSaver(folder.Path(), readyLevel);
        ASSERT_GT(pid, 0) << "save_loop did not start: " << SaveLoopProgram();
        // It continued from the last record the previous saver left.
        EXPECT_EQ(readyLevel, lastLevel + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A saver that ended by itself, for example with 1 after a failed flush, fails here; the
        // round counts only if the kill ended it.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // With exceptions off, a file cut short parses to a discarded value, which the is_object
        // check below rejects.
        auto prefs = nlohmann::json::parse(ReadFile(folder.Path() / "prefs.json"), nullptr, false);
        ASSERT_TRUE(prefs.is_object());
        ASSERT_TRUE(prefs["SaveData"].is_string());
        std::string text = prefs["SaveData"].get<std::string>();
        SaveDataManager::Data stored;
        ASSERT_TRUE(platform::ReadJsonRecord(text, stored).Ok()) << text;
        int level = stored.UserData.m_missInd;
        // The ready level was flushed before it was printed, so the stored level may be later but
        // not earlier.
        EXPECT_GE(level, readyLevel);

        // Rebuilds the whole record from its level and compares the text, so members from two
        // saves cannot pass together. Level 13, for example, needs m_hightSrc 6 and the flags 1,
        // 0, 1, 1.
        SaveDataManager::Data expected;
        auto& user = expected.UserData;
        user.m_missInd = level;
        user.m_hightSrc = level / 2;
        user.m_skinInfos = {level & 1, (level >> 1) & 1, (level >> 2) & 1, (level >> 3) & 1};
        ASSERT_EQ(text, platform::WriteJsonRecord(expected));
        lastLevel = level;

        // A kill between writing the temporary and renaming it leaves the temporary behind; the
        // next start removes it and reads the record that was in place.
        auto temporaries = [&] {
            int found = 0;
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
                found += entry.path().filename().string().starts_with("prefs.json.tmp");
            return found;
        };
        if (temporaries() == 0) continue;
        ++leftovers;
        // Opening the store on the folder does the clean-up, as a restart would.
        platform::Preferences next(folder.Path());
        EXPECT_EQ(temporaries(), 0);
        EXPECT_EQ(next.GetString("SaveData", ""), text);
    }
    // The number is printed and not checked, since it depends on timing.
    std::printf("kills that left a temporary file: %d of 50\n", leftovers);
}
