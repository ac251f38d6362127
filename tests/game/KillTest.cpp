// The whole game, started headless as a player starts it, killed at random moments: after every
// kill prefs.json holds a whole record and the player's progress is still there for the next
// start.
#include "platform/storage/JsonRecord.h"
#include "rules/SaveDataManager.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(GameKill, EveryKillLeavesAWholeRecordAndTheProgressKept) {
    TempFolder scratch;
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data);
    SaveDataManager::Data progress;
    // The values differ from zero and from each other, so a record reset to zeros or with swapped
    // fields would show up in the checks below.
    progress.UserData.m_missInd = 7;
    progress.UserData.m_hightSrc = 123;
    progress.UserData.m_tool1Nums = 2;
    progress.UserData.m_stepInd = 1;
    scratch.Write("data/prefs.json",
                  nlohmann::json{{"SaveData", platform::WriteJsonRecord(progress)}}.dump());
    const std::vector<std::string> args = {"--headless", "--frames", "400", "--data-dir",
                                           data.string()};

    // A whole run first: it reaches the menu, which saves, and tells how long a run takes here.
    auto begin = std::chrono::steady_clock::now();
    auto whole = testing_support::RunGame(args, scratch);
    auto runMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now() - begin)
                         .count();
    ASSERT_EQ(whole.status, 0) << whole.err;
    // Without reaching MainGame the run would be too short to be a useful measure for the kill
    // times.
    ASSERT_NE(whole.err.find("scene loaded: MainGame"), std::string::npos) << whole.err;
    EXPECT_TRUE(whole.ErrorLines().empty()) << whole.err;

    // The fixed seed repeats the same generator sequence, but the moments still vary with the
    // measured run time. If the whole run took 600000 microseconds, each pause falls between 0 and
    // 600 milliseconds.
    std::mt19937 random(1155);
    std::uniform_int_distribution<long long> pause(0, runMicros);
    // The data folder is not reset between rounds, so each game starts from what the previous kill
    // left behind and damage would carry forward.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        pid_t pid = testing_support::StartGame(args, scratch);
        // This must stop the test before the kill: a pid of 0 or below addresses a group of
        // processes, and -1 addresses every process the user may signal.
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(pid, SIGKILL);
        // The exit status is not checked, since after a long pause the game may have ended by
        // itself before the signal.
        auto run = testing_support::FinishGame(pid, scratch);
        EXPECT_TRUE(run.ErrorLines().empty()) << run.err;

        // With exceptions turned off, a half-written file gives a discarded value, which is not an
        // object and so fails the next line.
        auto prefs = nlohmann::json::parse(scratch.Read("data/prefs.json"), nullptr, false);
        ASSERT_TRUE(prefs.is_object());
        EXPECT_FALSE(prefs.contains("SaveData.unreadable"));
        ASSERT_TRUE(prefs["SaveData"].is_string());
        SaveDataManager::Data stored;
        ASSERT_TRUE(platform::ReadJsonRecord(prefs["SaveData"].get<std::string>(), stored).Ok());
        EXPECT_EQ(stored.UserData.m_missInd, 7);
        EXPECT_EQ(stored.UserData.m_hightSrc, 123);
        EXPECT_EQ(stored.UserData.m_tool1Nums, 2);
        // A prefs.json.corrupt file would mean that some start had found the record damaged and
        // set it aside, even if prefs.json looks whole again now.
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.corrupt"));
    }
}

}  // namespace
