/*
 * Checks that replacing a file is all or nothing: the new content is written to a temporary, which
 * is then renamed over the target. The tests go through success, failure to create or rename, and
 * two threads writing the same file. Each works in its own temporary folder and counts the
 * folder's entries afterwards, because a temporary left behind would show as one entry too many.
 */
#include "platform/storage/ReplaceFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using platform::ReplaceFile;

namespace {

namespace fs = std::filesystem;

std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplaceFileTest, PartsReplaceTheOldContentAndNoTemporaryStays) {
    testing_support::TempFolder folder;
    folder.Write("record", "old and longer");
    // The parts are joined in order and an empty one adds nothing. The old text is longer than the
    // new eight characters, so a leftover tail would show.
    const platform::Result<void> written =
        ReplaceFile(folder.Path() / "record", {"WZMB", "", "body"});
    ASSERT_TRUE(written.Ok()) << written.Error();
    EXPECT_EQ(folder.Read("record"), "WZMBbody");
    EXPECT_EQ(EntryCount(folder.Path()), 1u);

    // A bare name lives in the working folder, which is the folder flushed.
    const fs::path previous = fs::current_path();
    fs::current_path(folder.Path());
    const platform::Result<void> bare = ReplaceFile("bare", {"text"});
    // Goes back before the ASSERT, which would leave the test on failure with the process still
    // inside the folder about to be removed.
    fs::current_path(previous);
    ASSERT_TRUE(bare.Ok()) << bare.Error();
    EXPECT_EQ(folder.Read("bare"), "text");
}

TEST(ReplaceFileTest, AFailedReplaceSaysWhyAndLeavesWhatWasThere) {
    testing_support::TempFolder folder;
    const platform::Result<void> uncreated =
        ReplaceFile(folder.Path() / "missing" / "record", {"text"});
    EXPECT_FALSE(uncreated.Ok());
    EXPECT_NE(uncreated.Error().find("cannot create"), std::string::npos) << uncreated.Error();
    EXPECT_EQ(EntryCount(folder.Path()), 0u);

    // The rename fails over a folder that is not empty: it stays, the temporary goes.
    fs::create_directories(folder.Path() / "record" / "inside");
    const platform::Result<void> unrenamed = ReplaceFile(folder.Path() / "record", {"text"});
    EXPECT_FALSE(unrenamed.Ok());
    EXPECT_FALSE(unrenamed.Error().empty());
    EXPECT_TRUE(fs::is_directory(folder.Path() / "record" / "inside"));
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(ReplaceFileTest, WritersReplacingOneFileAtOnceNeverShareATemporary) {
    testing_support::TempFolder folder;
    const fs::path file = folder.Path() / "record";
    // The texts differ in letter and length, so a mixed or cut file equals neither of them.
    const std::string texts[] = {std::string(3000, 'a'), std::string(5000, 'b')};
    int failures[2] = {0, 0};
    // Each thread counts in its own slot, which needs no lock; the sum is read only after both
    // joins.
    auto writer = [&](int w) {
        for (int i = 0; i < 200; ++i)
            failures[w] += !ReplaceFile(file, {texts[w]}, platform::Durability::Volatile).Ok();
    };
    std::thread first(writer, 0), second(writer, 1);
    first.join();
    second.join();
    EXPECT_EQ(failures[0] + failures[1], 0);
    std::string left = folder.Read("record");
    EXPECT_TRUE(left == texts[0] || left == texts[1]) << left.size();
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

}  // namespace
