// The one door for whole-file reads: a folder, a zip archive mounted as a folder, and SDL's file
// access (what Android's asset reads go through), each telling the same outcomes apart.
#include "platform/storage/ReadWholeFile.h"
#include "platform/storage/detail/SdlFileRead.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing_support::TempFolder;
using Status = FileRead::Status;

// A zip of name -> bytes (a name ending in '/' is a folder entry), stored so the bytes can be
// found in the file.
void WriteZip(const fs::path& file,
              const std::vector<std::pair<std::string, std::string>>& entries) {
    // An ASSERT_ in here returns from this helper only. The calling test runs on after a failed
    // build, and the failure is already recorded.
    int code = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : entries) {
        if (name.ends_with('/')) {
            // The slash that marks a folder entry is cut off, since zip_dir_add puts it on by
            // itself: "Font/" goes in as "Font". A folder has no bytes, so the rest of the loop is
            // skipped.
            ASSERT_GE(zip_dir_add(zip, name.substr(0, name.size() - 1).c_str(), 0), 0);
            continue;
        }
        // libzip keeps the pointer and does not copy the bytes, and the final 0 tells it not to
        // free them. They are read only when the archive is closed, so the entries must live until
        // then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        zip_int64_t index = zip_file_add(zip, name.c_str(), source, 0);
        ASSERT_GE(index, 0);
        // With the default compression the bytes could be deflated, and a search of the archive
        // for a member's plain text would fail.
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // Closing is what writes the archive to disk. Until then the entries are only pending changes,
    // so an error in writing shows up here.
    ASSERT_EQ(zip_close(zip), 0);
}

// Reads without a limit and without the code under test, so its result can serve as the expected
// value. A file that does not open gives an empty string.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FileDoorTest : public testing::Test {
protected:
    // Mounts are kept outside the fixture, so without this an archive would stay mounted for the
    // next test. TearDown also runs after a failed ASSERT_, and before the folder member is
    // destroyed.
    void TearDown() override { UnmountArchives(); }
    TempFolder folder;
};

// One row of a table: what to read, the limit to read it with, and the outcome expected. The SDL
// test compares status and text but not error.
struct Case {
    std::string path;  // under the folder or the archive
    std::uintmax_t maxBytes;
    Status status;
    std::string text;
    std::string error;
};

// The same files as a folder and as an archive read the same, on both sides of the size limit.
TEST_F(FileDoorTest, AFolderAndAMountedArchiveGiveTheSameOutcomes) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Config/settings.json", "{\"a\": 1}"}, {"empty.txt", ""}, {"Deep/er/x.bin", "xyz"}};
    // The settings text is 8 bytes long, so a limit of 8 reads it and 7 is too large: the limit is
    // inclusive. An empty file is a successful read even with a limit of 0, and is not taken for a
    // missing one. The row with a small "config" expects names to be case-sensitive, on disk too.
    // "Deep/er" and "Config" have no entries of their own in the zip, so the archive must
    // recognise a folder from the paths of its members.
    const std::vector<Case> cases = {
        {"Config/settings.json", 8, Status::Read, "{\"a\": 1}", ""},
        {"Config/settings.json", 7, Status::TooLarge, "", ""},
        {"empty.txt", 0, Status::Read, "", ""},
        {"Deep/er/x.bin", 100, Status::Read, "xyz", ""},
        {"Deep/er/x.bi", 100, Status::Missing, "", ""},
        {"Missing/settings.json", 100, Status::Missing, "", ""},
        {"config/settings.json", 100, Status::Missing, "", ""},
        {"Deep/er", 100, Status::Unreadable, "", "it is a folder"},
        {"Config", 100, Status::Unreadable, "", "it is a folder"},
    };
    for (const auto& [name, bytes] : files) {
        // The parent is made first because the names hold subfolders. For "empty.txt" it is "tree"
        // itself, and a folder that already exists is no error.
        fs::create_directories((folder.Path() / "tree" / name).parent_path());
        folder.Write("tree/" + name, bytes);
    }
    WriteZip(folder.Path() / "tree.zip", files);
    // The archive is mounted at its own path, so the loop below can treat "tree.zip" as a folder
    // name just like "tree".
    const Result<void> mounted = MountArchive(folder.Path() / "tree.zip");
    ASSERT_TRUE(mounted.Ok()) << mounted.Error();
    for (const char* root : {"tree", "tree.zip"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(root) + "/" + c.path);
            const fs::path file = folder.Path() / root / c.path;
            FileRead read = ReadWholeFile(file, c.maxBytes);
            EXPECT_EQ(read.status, c.status);
            EXPECT_EQ(read.text, c.text);
            EXPECT_EQ(read.error, c.error);
            // IsWholeFile is given no limit, so a file that is too large to read still counts as
            // one, while folders and missing names do not.
            EXPECT_EQ(IsWholeFile(file), c.status == Status::Read || c.status == Status::TooLarge);
        }
    }
}

TEST_F(FileDoorTest, AnArchiveAnswersForEverySpellingOfItsPathsAndOnlyForThem) {
    // Here the folder has an entry of its own, unlike the archive of the test above, where folders
    // are only implied by member paths.
    WriteZip(folder.Path() / "res.zip", {{"Font/", ""}, {"Font/a.ttf", "font"}});
    folder.Write("beside.txt", "beside");
    const Result<void> mounted = MountArchive(folder.Path() / "res.zip");
    ASSERT_TRUE(mounted.Ok()) << mounted.Error();
    // fs::relative measures from the current working directory, so the same archive is also
    // reached by a path that does not begin at the root.
    const fs::path relative = fs::relative(folder.Path() / "res.zip");
    for (const fs::path& file :
         {folder.Path() / "res.zip/Font/a.ttf", folder.Path() / "res.zip/./Font/../Font/a.ttf",
          relative / "Font/a.ttf"}) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(ReadWholeFile(file, 100).text, "font");
    }
    // A folder is reported the same way with and without a slash at the end.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "res.zip/Font", 100).error, "it is a folder");
    EXPECT_EQ(ReadWholeFile(folder.Path() / "res.zip/Font/", 100).error, "it is a folder");
    EXPECT_FALSE(IsWholeFile(folder.Path() / "res.zip/Font"));
    // The archive as a whole, a name that only starts like it, and what lies beside it are files.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "res.zip", 1 << 20).text,
              Slurp(folder.Path() / "res.zip"));
    // "res.zip2" begins with the mounted path but is a different name. Matching by plain text
    // prefix would look inside the archive; the right answer is that nothing is there.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "res.zip2/Font/a.ttf", 100).status, Status::Missing);
    EXPECT_EQ(ReadWholeFile(folder.Path() / "beside.txt", 100).text, "beside");

    UnmountArchives();
    // With the mount gone, the path leads through a regular file as if it were a folder. That
    // counts as unreadable, whereas a name that is simply absent counts as missing.
    FileRead after = ReadWholeFile(folder.Path() / "res.zip/Font/a.ttf", 100);
    EXPECT_EQ(after.status, Status::Unreadable) << "the zip is a file again, not a folder";
    EXPECT_FALSE(IsWholeFile(folder.Path() / "res.zip/Font/a.ttf"));
}

TEST_F(FileDoorTest, ADamagedMemberIsUnreadableAndABadArchiveIsNotMounted) {
    const std::string bytes = "the member's own bytes, stored as they are";
    WriteZip(folder.Path() / "damaged.zip", {{"a.txt", bytes}});
    std::string zip = Slurp(folder.Path() / "damaged.zip");
    // This search only works because WriteZip stores members uncompressed.
    size_t at = zip.find(bytes);
    ASSERT_NE(at, std::string::npos);
    // Flips one bit, turning the first "t" (0x74) into "T" (0x54). The length and the zip's
    // directory stay as they were, so only the checksum can reveal the change.
    zip[at] ^= 0x20;
    folder.Write("damaged.zip", zip);
    // Mounting still succeeds, because the damage lies in a member's data and comes to light only
    // when that member is read.
    const Result<void> mounted = MountArchive(folder.Path() / "damaged.zip");
    ASSERT_TRUE(mounted.Ok()) << mounted.Error();
    FileRead read = ReadWholeFile(folder.Path() / "damaged.zip/a.txt", 1000);
    EXPECT_EQ(read.status, Status::Unreadable);
    // The altered bytes must not be handed out along with the error.
    EXPECT_EQ(read.text, "");
    EXPECT_NE(read.error.find("CRC"), std::string::npos) << read.error;

    folder.Write("text.zip", "not a zip at all");
    // The second value is a part the error must contain. For the folder it is empty, which matches
    // any text, so that row only asks for a refusal with some message.
    const std::vector<std::pair<fs::path, std::string>> refused = {
        {folder.Path() / "text.zip", "Not a zip archive"},
        {folder.Path() / "none.zip", "No such file"},
        {folder.Path(), ""},
    };
    for (const auto& [file, why] : refused) {
        SCOPED_TRACE(file.string());
        const Result<void> refused = MountArchive(file);
        EXPECT_FALSE(refused.Ok());
        EXPECT_FALSE(refused.Error().empty());
        EXPECT_NE(refused.Error().find(why), std::string::npos) << refused.Error();
    }
    // A refused mount leaves nothing behind: "text.zip" is still a plain file, and a path through
    // it is unreadable, as after an unmount.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "text.zip/a.txt", 100).status, Status::Unreadable);
}

// Android reads its assets through SDL; here SDL opens the same call from the disk.
TEST_F(FileDoorTest, SdlsFileAccessReadsWholeFilesWithinTheLimit) {
    folder.Write("a.txt", "four");
    // "four" is 4 bytes, so limits of 4 and 3 lie on the two sides of the boundary, which is
    // inclusive as it is for folders and archives.
    const std::vector<Case> cases = {
        {"a.txt", 4, Status::Read, "four", ""},
        {"a.txt", 3, Status::TooLarge, "", ""},
        {"b.txt", 100, Status::Missing, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " at most " + std::to_string(c.maxBytes));
        FileRead read = detail::ReadThroughSdl(folder.Path() / c.path, c.maxBytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.text, c.text);
        // The file exists whatever the limit, so the row that is too large must still answer true.
        EXPECT_EQ(detail::IsSdlFile(folder.Path() / c.path), c.status != Status::Missing);
    }
}

}  // namespace
