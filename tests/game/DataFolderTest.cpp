// The program against outside things it does not control: another game on its data folder, and
// script files that are not files.
#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempFolder;

TEST(DataFolder, ASecondGameOnAFolderInUseRefusesAndTheFirstKeepsItsRecord) {
    TempFolder scratch;
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data);
    // The value of SaveData is itself JSON text inside a string, hence the escaped quotes.
    const std::string record = R"({"SaveData": "{\"UserData\":{\"m_missInd\":12}}"})";
    scratch.Write("data/prefs.json", record);
    // The first game's hold on the folder, as that game takes it.
    int held = ::open((data / "prefs.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // LOCK_NB makes a lock that is already taken fail at once instead of hanging the test. The
    // lock lasts as long as the descriptor stays open, so it must not be closed before the second
    // game has finished.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    GameRun second =
        RunGame({"--headless", "--frames", "30", "--data-dir", data.string()}, scratch);
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("critter-tower: the data folder " + data.string() +
                              " is in use by another game; close that one first, or give this "
                              "one another --data-dir"),
              std::string::npos)
        << second.err;
    // The comparison is byte for byte, so even rewriting the same values in another layout would
    // fail.
    EXPECT_EQ(scratch.Read("data/prefs.json"), record);
    ::close(held);

    // The same command succeeds once the lock is released, which shows that the lock caused the
    // refusal and not the arguments or the record.
    GameRun alone = RunGame({"--headless", "--frames", "30", "--data-dir", data.string()}, scratch);
    EXPECT_EQ(alone.status, 0) << alone.err;
}

TEST(DataFolder, AScriptThatIsNotARegularFileIsRefusedWithExitTwo) {
    TempFolder scratch;
    const std::string fifo = (scratch.Path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Neither path can be read to its end: /dev/zero never stops giving bytes, and opening a fifo
    // for reading normally waits for a writer, which never comes here.
    for (const std::string& script : {std::string("/dev/zero"), fifo}) {
        SCOPED_TRACE(script);
        GameRun run = RunGame({"--headless", "--frames", "1", "--input", script, "--data-dir",
                               (scratch.Path() / "data").string()},
                              scratch);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("critter-tower: cannot read " + script +
                                        ": it is not a regular file"))
            << run.err;
    }
}

}  // namespace
