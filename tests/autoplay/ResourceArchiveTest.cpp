// The game played from a zip of its resources instead of the folder, as a package that ships one
// archive would: every file it reads comes through the file door from inside the archive.
#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::FindOnPath;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempFolder;

// Zips the build's resource folder; the archive holds the only copy the game is pointed at.
void ZipFolder(const fs::path& folder, const fs::path& archive) {
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    ASSERT_NE(zip, nullptr) << code;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().lexically_relative(folder).generic_string();
        zip_source_t* source = zip_source_file(zip, entry.path().c_str(), 0, -1);
        ASSERT_NE(source, nullptr) << name;
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, 0), 0) << name;
    }
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

TEST(ResourceArchive, LevelOneIsWonFromAZipOfTheResources) {
    TempFolder scratch;
    const fs::path archive = scratch.Path() / "critter-tower.zip";
    ZipFolder(CT_BINARY_DIR "/bin/resources", archive);
    GameRun run =
        RunGame({"--headless", "--autoplay", "--start-level", "1", "--seed", "1", "--resources",
                 archive.string(), "--data-dir", (scratch.Path() / "data").string()},
                scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.ErrorLines(), std::vector<std::string>{}) << run.err;
    EXPECT_NE(run.out.find("level 1 seed 1: won"), std::string::npos) << run.out;
}

// Drawn in a window the text's font and the sounds come from the archive too.
TEST(ResourceArchive, TheWindowedGameDrawsAndSoundsFromTheArchive) {
    auto xvfb = FindOnPath("xvfb-run");
    if (!xvfb) GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps installs it)";
    TempFolder scratch;
    const fs::path archive = scratch.Path() / "critter-tower.zip";
    ZipFolder(CT_BINARY_DIR "/bin/resources", archive);
    const fs::path shot = scratch.Path() / "shot.png";
    GameRun run =
        RunGame({"--start-level", "1", "--frames", "60", "--screenshot", shot.string(),
                 "--resources", archive.string(), "--data-dir", (scratch.Path() / "data").string()},
                scratch, {{"SDL_AUDIODRIVER", "dummy"}},
                {xvfb->string(), "-a", "-s", "-screen 0 720x1280x24"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.ErrorLines(), std::vector<std::string>{}) << run.err;
    EXPECT_GT(fs::file_size(shot), 10000u);
}

}  // namespace
