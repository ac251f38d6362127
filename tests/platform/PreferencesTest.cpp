/*
 * Exercises the key-value store kept in prefs.json against real temporary folders, including
 * damaged files, unreadable files, locks and failing writes. A store loads the file when it is
 * constructed, answers gets from memory, and reports through Flush whether its changes reached the
 * disk. Tests therefore often end one store and open another on the same folder to see what was
 * really saved. Current(), the data folder, the settings and the main thread queue are shared by
 * the process, so tests that touch them reset them.
 */
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include "platform/run/MainThreadQueue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>

using platform::LogLevel;
using platform::Preferences;
using testing_support::TempFolder;

namespace {

nlohmann::json FileContents(const TempFolder& folder) {
    // With exceptions turned off, a broken file gives a discarded value instead of a throw, and
    // is_object() on it is false.
    return nlohmann::json::parse(folder.Read("prefs.json"), nullptr, false);
}

// Matches by prefix because the rest of the name differs from one file to the next; the order of
// the result is whatever the directory gives.
std::vector<std::filesystem::path> CorruptFiles(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("prefs.json.corrupt-"))
            found.push_back(entry.path());
    return found;
}

}  // namespace

TEST(Preferences, ValuesAreOnDiskAfterFlushAndReadBackByANewStore) {
    for (auto durability : {platform::Durability::Durable, platform::Durability::Volatile}) {
        SCOPED_TRACE(durability == platform::Durability::Durable ? "durable" : "volatile");
        TempFolder folder;
        {
            Preferences prefs(folder.Path(), {.durability = durability});
            prefs.SetString("name", "Ada \"quoted\" \xE4\xB8\xAD");
            prefs.SetInt("level", -7);
            // 0.3f has no exact decimal or binary form, so the file must hold enough digits to
            // give back the very same float.
            prefs.SetFloat("volume", 0.3f);
            prefs.SetInt("gone", 1);
            prefs.DeleteKey("gone");
            ASSERT_TRUE(prefs.Flush());
            auto file = FileContents(folder);
            ASSERT_TRUE(file.is_object());
            EXPECT_EQ(file["level"], -7);
            EXPECT_FALSE(file.contains("gone"));
        }
        // The first store has ended at the brace above, so these values can only come from the
        // file.
        Preferences reopened(folder.Path());
        EXPECT_EQ(reopened.GetString("name", ""), "Ada \"quoted\" \xE4\xB8\xAD");
        EXPECT_EQ(reopened.GetInt("level", 0), -7);
        EXPECT_EQ(reopened.GetFloat("volume", 0), 0.3f);
        EXPECT_TRUE(reopened.HasKey("level"));
        EXPECT_FALSE(reopened.HasKey("gone"));
    }
}

TEST(Preferences, DestructionWaitsForTheLastWrite) {
    TempFolder folder;
    {
        Preferences prefs(folder.Path());
        // There is no Flush here: the destructor alone must see to it that the last of the 201
        // values, 200, is written.
        for (int i = 0; i <= 200; ++i)
            prefs.SetInt("counter", i);
    }
    EXPECT_EQ(FileContents(folder)["counter"], 200);
}

TEST(Preferences, ATypedGetOnAKeyOfAnotherTypeGivesTheFallback) {
    TempFolder folder;
    Preferences prefs(folder.Path());
    prefs.SetString("text", "12");
    prefs.SetInt("whole", 3);
    prefs.SetFloat("real", 3.0f);
    // Nothing is converted between types: the string "12" is not parsed, and further down the
    // integer 3 is not widened to a float.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetFloat("text", -1), -1);
    EXPECT_EQ(prefs.GetString("whole", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("whole", -1), -1);
    EXPECT_EQ(prefs.GetInt("real", -1), -1);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    // The same holds after a round trip through the file: 3.0 stays a float.
    ASSERT_TRUE(prefs.Flush());
    Preferences reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("real", -1), -1);
    EXPECT_EQ(reopened.GetFloat("real", -1), 3.0f);
    EXPECT_EQ(reopened.GetInt("whole", -1), 3);
}

TEST(Preferences, AnIntegerOutsideIntRangeInTheFileGivesTheFallback) {
    TempFolder folder;
    // The numbers are 2^32 and its negative. Cut down to 32 bits both would become 0, so getting
    // the fallback 5 shows that the range is checked.
    folder.Write("prefs.json", R"({"big": 4294967296, "small": -4294967296})");
    Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("big", 5), 5);
    EXPECT_EQ(prefs.GetInt("small", 5), 5);
}

TEST(Preferences, ValuesTheFileCannotHoldAreRefusedAndReported) {
    TempFolder folder;
    Preferences prefs(folder.Path());
    prefs.SetString("text", "kept");
    platform::LogCapture log;
    // FF and FE cannot occur in UTF-8, which JSON text requires, and JSON has no way to write NaN.
    // A refused set leaves the old value, or no key, behind.
    prefs.SetString("text", "\xFF\xFE");
    prefs.SetFloat("real", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(prefs.GetString("text", ""), "kept");
    EXPECT_FALSE(prefs.HasKey("real"));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
}

TEST(Preferences, AFileThatIsNotAJsonObjectIsMovedAsideAndTheStoreStartsEmpty) {
    // This one is well-formed JSON with an object at the top, but its 100000 nested arrays must be
    // turned away like a corrupt file rather than followed down.
    std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text : {std::string("{\"a\": 1"), std::string("[1, 2]"), std::string(),
                                    std::string("\"text\""), deep}) {
        SCOPED_TRACE(text.substr(0, 20));
        TempFolder folder;
        folder.Write("prefs.json", text);
        platform::LogCapture log;
        Preferences prefs(folder.Path());
        EXPECT_FALSE(prefs.HasKey("a"));
        auto aside = CorruptFiles(folder);
        ASSERT_EQ(aside.size(), 1u);
        // The file set aside keeps its bytes exactly, so its contents can still be recovered.
        EXPECT_EQ(folder.Read(aside[0].filename().string()), text);
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);

        prefs.SetInt("a", 2);
        ASSERT_TRUE(prefs.Flush());
        EXPECT_EQ(FileContents(folder)["a"], 2);
        // Saving again writes a new prefs.json and leaves the one set aside untouched.
        EXPECT_EQ(folder.Read(aside[0].filename().string()), text);
    }
}

TEST(Preferences, AFileLargerThanTheLimitIsMovedAsideUnreadAndOneAtTheLimitLoads) {
    const std::string text = R"({"SaveData": "progress"})";
    // The limit is inclusive: the text has 24 bytes, so it loads with a limit of 24 and is moved
    // aside with 23.
    for (std::uintmax_t limit : {text.size(), text.size() - 1}) {
        SCOPED_TRACE(limit);
        TempFolder folder;
        folder.Write("prefs.json", text);
        platform::LogCapture log;
        Preferences prefs(folder.Path(), {.maxFileBytes = limit});
        const bool fits = limit == text.size();
        EXPECT_EQ(prefs.HasKey("SaveData"), fits);
        EXPECT_EQ(CorruptFiles(folder).size(), fits ? 0u : 1u);
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), fits ? 0u : 1u);
        if (!fits) {
            EXPECT_EQ(folder.Read(CorruptFiles(folder)[0].filename().string()), text);
        }
        prefs.SetInt("a", 1);
        EXPECT_TRUE(prefs.Flush());
    }
}

TEST(Preferences, TheRunningProgramsStoreTakesItsLimitFromTheSettings) {
    TempFolder folder;
    folder.Write("prefs.json", R"({"a": 1})");
    platform::SetDataFolder(folder.Path());
    // The file holds 8 bytes, one more than this limit. Folder and settings must both be in place
    // before Current() opens the store from them.
    platform::Settings::SetCurrent(platform::Settings(nlohmann::json{{"prefs_max_bytes", 7}}));
    EXPECT_FALSE(Preferences::Current().HasKey("a"));
    EXPECT_EQ(CorruptFiles(folder).size(), 1u);
    // Drops the shared store and restores default settings, so the 7-byte limit does not carry
    // over into later tests.
    Preferences::SetCurrent(nullptr);
    platform::Settings::SetCurrent(platform::Settings());
}

// A file that is there but cannot be read is not known to be bad: nothing on disk changes, and a
// later start reads it once it can be read again.
TEST(Preferences, AFileThatCannotBeReadIsLeftAloneAndTheStoreKeepsChangesInMemory) {
    namespace fs = std::filesystem;
    // Each case puts something in the place of prefs.json that cannot be read as a file, then
    // names the type that must still be there afterwards. The pipe also checks for a hang, since
    // opening one for reading normally blocks until a writer appears.
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        fs::file_type left;  // what is in the file's place afterwards
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); },
         fs::file_type::directory},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         fs::file_type::fifo},
        // Opening fails, as it does for a file without permission or with no descriptors left.
        {"a link to itself", [](const fs::path& file) { fs::create_symlink(file, file); },
         fs::file_type::symlink},
        // Opening succeeds and reading fails with EIO, as on a failing disk.
        {"a file that fails to read",
         [](const fs::path& file) { fs::create_symlink("/proc/self/mem", file); },
         fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder.Path() / "prefs.json";
        c.make(file);
        // A normal open clears such a leftover away; while the main file is unreadable, it must
        // stay as well.
        folder.Write("prefs.json.tmp", "left by a kill");
        {
            platform::LogCapture log;
            Preferences prefs(folder.Path());
            ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
            EXPECT_NE(log.Texts(LogLevel::Error)[0].find("in memory only"), std::string::npos);
            prefs.SetInt("a", 2);
            EXPECT_EQ(prefs.GetInt("a", 0), 2);
            // Flush reports false because the store works in memory only, even though the set
            // itself took effect.
            EXPECT_FALSE(prefs.Flush());
        }
        EXPECT_TRUE(CorruptFiles(folder).empty());
        // symlink_status looks at the link itself; status would follow it and fail on the link
        // that points to itself.
        EXPECT_EQ(fs::symlink_status(file).type(), c.left);
        EXPECT_EQ(folder.Read("prefs.json.tmp"), "left by a kill");

        // Removing a symbolic link takes away the link and not its target.
        fs::remove(file);
        folder.Write("prefs.json", R"({"a": 5})");
        Preferences later(folder.Path());
        EXPECT_EQ(later.GetInt("a", 0), 5);
    }
}

TEST(Preferences, ATemporaryLeftByAnInterruptedWriteIsRemovedAtOpen) {
    for (const char* prefs : {"", R"({"a": 3})"}) {
        SCOPED_TRACE(prefs);
        TempFolder folder;
        if (*prefs) folder.Write("prefs.json", prefs);
        folder.Write("prefs.json.tmp", R"({"a": 4})");
        Preferences store(folder.Path());
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.tmp"));
        // The 4 from the temporary must never show up: the answer is the 3 from prefs.json, or the
        // fallback 0 where there is no such file.
        EXPECT_EQ(store.GetInt("a", 0), *prefs ? 3 : 0);
    }
}

// The two opens follow each other at once, so a name made from the time in seconds alone would let
// the second file replace the first.
TEST(Preferences, TwoCorruptionsInTheSameSecondKeepBothFiles) {
    TempFolder folder;
    folder.Write("prefs.json", "first");
    { Preferences prefs(folder.Path()); }
    folder.Write("prefs.json", "second");
    { Preferences prefs(folder.Path()); }
    EXPECT_EQ(CorruptFiles(folder).size(), 2u);
}

TEST(Preferences, AFailedWriteIsReportedAndKeepsTheValuesInMemory) {
    TempFolder folder;
    Preferences prefs(folder.Path() / "sub");
    // Takes the folder away under the open store, leaving the write nowhere to go.
    std::filesystem::remove_all(folder.Path() / "sub");
    platform::LogCapture log;
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.GetInt("a", 0), 1);
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
}

TEST(Preferences, CurrentCanBeReplaced) {
    TempFolder folder;
    Preferences::SetCurrent(std::make_unique<Preferences>(folder.Path()));
    Preferences::Current().SetInt("a", 4);
    EXPECT_EQ(Preferences::Current().File(), folder.Path() / "prefs.json");
    // Letting go of the store destroys it, and its destructor waits for the write, so the file can
    // be read next without a Flush.
    Preferences::SetCurrent(nullptr);
    EXPECT_EQ(FileContents(folder)["a"], 4);
}

namespace {

// Another program's hold on a data folder: the same lock file, locked through a descriptor of
// its own.
struct OtherProgramsLock {
    explicit OtherProgramsLock(const std::filesystem::path& folder) {
        // flock ties a lock to the open file description, so a second open of the file conflicts
        // even within one process, and the test can play the other program without starting one.
        fd = ::open((folder / "prefs.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // LOCK_NB makes a lock that is already held fail at once instead of hanging the test.
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherProgramsLock() { Release(); }
    void Release() {
        if (fd >= 0) ::close(fd);
        // Closing the descriptor gives up the lock. The -1 turns the destructor's second Release
        // into a no-op; otherwise it could close a number that has since been reused.
        fd = -1;
    }
    int fd = -1;
};

}  // namespace

TEST(Preferences, AFolderAnotherProgramHoldsIsReadButNeverWritten) {
    TempFolder folder;
    folder.Write("prefs.json", R"({"a": 1})");
    folder.Write("prefs.json.tmp-99999-0", "the other program's write in progress");
    OtherProgramsLock other(folder.Path());
    platform::LogCapture log;
    {
        // The lock is not released in this test, so the store gives up after 50 ms and opens for
        // reading only.
        Preferences prefs(folder.Path(), {.lockWait = std::chrono::milliseconds(50)});
        EXPECT_TRUE(prefs.InUseElsewhere());
        EXPECT_EQ(prefs.GetInt("a", 0), 1);
        prefs.SetInt("a", 2);
        EXPECT_EQ(prefs.GetInt("a", 0), 2);
        EXPECT_FALSE(prefs.Flush());
    }
    EXPECT_EQ(folder.Read("prefs.json"), R"({"a": 1})");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.json.tmp-99999-0"));
    auto errors = log.Texts(LogLevel::Error);
    // One message covers the whole life of the store: neither the failed Flush nor the destructor
    // adds another.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is in use by another game"), std::string::npos) << errors[0];

    // Not even a bad file is moved aside: it may be the other program's to deal with.
    folder.Write("prefs.json", "not json");
    {
        Preferences prefs(folder.Path(), {.lockWait = std::chrono::milliseconds(0)});
        EXPECT_TRUE(prefs.InUseElsewhere());
    }
    EXPECT_EQ(folder.Read("prefs.json"), "not json");
    EXPECT_TRUE(CorruptFiles(folder).empty());
}

TEST(Preferences, AStoreWaitsForAClosingProgramsLockAndThenWrites) {
    TempFolder folder;
    // The same kind of leftover as in the test above, but here it must go: once the store holds
    // the lock, no other program can still be writing it.
    folder.Write("prefs.json.tmp-99999-0", "left when that program was killed");
    OtherProgramsLock other(folder.Path());
    std::thread closing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.Release();
    });
    // The constructor waits for the lock and returns soon after its release at about 100 ms; the
    // 30 seconds are only an upper bound for slow machines.
    Preferences prefs(folder.Path(), {.lockWait = std::chrono::seconds(30)});
    closing.join();
    EXPECT_FALSE(prefs.InUseElsewhere());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.tmp-99999-0"));
    prefs.SetInt("a", 3);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(FileContents(folder)["a"], 3);
    // Stores of one program share its lock.
    Preferences second(folder.Path(), {.lockWait = std::chrono::milliseconds(0)});
    // The first store still holds the lock and the wait is zero, so this works only if both stores
    // use the same hold.
    EXPECT_FALSE(second.InUseElsewhere());
}

TEST(Preferences, AWriteThatFailsKeepsTheLastGoodFileIsToldOnceAndRetried) {
    for (auto durability : {platform::Durability::Durable, platform::Durability::Volatile}) {
        SCOPED_TRACE(durability == platform::Durability::Durable ? "durable" : "volatile");
        TempFolder folder;
        // Removes calls left by earlier tests, which RunPending below would otherwise run.
        platform::MainThreadQueue::Clear();
        Preferences prefs(folder.Path(), {.durability = durability});
        std::vector<std::string> told;
        // The callback arrives through the main thread queue, so the list stays empty until
        // RunPending is called.
        prefs.OnWriteFailed([&](const std::string& error) { told.push_back(error); });
        prefs.SetString("SaveData", "level 7");
        ASSERT_TRUE(prefs.Flush());
        const std::string good = folder.Read("prefs.json");
        {
            // Each new value is at least 40 bytes longer than the saved one while the cap leaves
            // room for 10, so every write in this block fails. The cap ends with the block.
            testing_support::FileSizeLimit full(good.size() + 10);
            for (int level = 8; level <= 10; ++level) {
                prefs.SetString("SaveData",
                                "level " + std::to_string(level) + std::string(40, '!'));
                EXPECT_FALSE(prefs.Flush());
            }
        }
        platform::MainThreadQueue::RunPending();
        ASSERT_EQ(told.size(), 1u) << "told once, not at every save";
        // This is the system's own text for the EFBIG error.
        EXPECT_EQ(told[0], "File too large");
        EXPECT_EQ(folder.Read("prefs.json"), good) << "the last good record stays";
        // Memory holds the newest of the three values although none of them reached the disk.
        EXPECT_EQ(prefs.GetString("SaveData", ""), "level 10" + std::string(40, '!'));
        prefs.SetString("SaveData", "level 11");
        EXPECT_TRUE(prefs.Flush()) << "the next save tries again";
        EXPECT_EQ(FileContents(folder)["SaveData"], "level 11");
        {
            // Ten bytes are too few for even the key, so this write fails as well.
            testing_support::FileSizeLimit full(10);
            prefs.SetString("SaveData", "level 12");
            EXPECT_FALSE(prefs.Flush());
        }
        platform::MainThreadQueue::RunPending();
        // The successful save in between ended the first run of failures, which is what allows a
        // second notice.
        EXPECT_EQ(told.size(), 2u) << "a failure after a success is told again";
    }
}
