/*
 * Runs the built bundle-tool program as a child process and checks what it packs, lists,
 * scrambles, extracts and writes as a manifest. Run starts the tool inside a temporary folder and
 * collects its output; Open then reads a produced bundle through the library, so the tool's files
 * are checked by other means than the tool itself. Later commands in a test work on files that
 * earlier ones left in the folder.
 */
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundlePacker.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using ::testing::ElementsAre;
using testing_support::TempFolder;

namespace {

class BundleTool : public ::testing::Test {
protected:
    BundleTool() {
        std::filesystem::create_directories(folder.Path() / "src/Prefab");
        folder.Write("src/Prefab/coin.prefab", R"({"name": "Coin"})");
        folder.Write("src/notes.txt", "three coins");
    }

    // The tool's exit status; its standard output in out.
    int Run(const std::string& args, std::string* out = nullptr) {
        // The tool gets its key from the environment, set for this one command, and file names in
        // args are relative to the temporary folder. Error text is thrown away so that refusals
        // don't clutter the test output.
        std::string command = "cd '" + folder.Path().string() +
                              "' && CRITTER_TOWER_BUNDLE_KEY_BYTE=92 '" + CT_BINARY_DIR +
                              "/bin/bundle-tool' " + args + " 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string text;
        char buffer[256];
        // Reading goes on to the end of the output before pclose, so the tool can't block on a
        // full pipe. A line longer than the buffer arrives in pieces that are joined again.
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        // This is the raw wait status, in which an exit code of 1 usually shows as 256, so the
        // tests compare it only with 0.
        int status = ::pclose(pipe);
        if (out) *out = text;
        return status;
    }

    std::shared_ptr<platform::AssetBundle> Open(const std::string& name) {
        std::string error;
        auto bundle = platform::AssetBundle::LoadFromFile(folder.Path() / name, error);
        EXPECT_TRUE(bundle) << error;
        return bundle;
    }

    TempFolder folder;
};

TEST_F(BundleTool, PacksListsAndExtractsPlainAndScrambledBundles) {
    ASSERT_EQ(Run("pack src coins.u3d --main Prefab/coin.prefab --depends shared.u3d,ui.u3d"), 0);
    auto bundle = Open("coins.u3d");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->mainAssetName(), "Prefab/coin.prefab");
    EXPECT_THAT(bundle->Dependencies(), ElementsAre("shared.u3d", "ui.u3d"));

    ASSERT_EQ(Run("scramble coins.u3d coins.s.u3d"), 0);
    for (std::string name : {"coins.u3d", "coins.s.u3d"}) {
        std::string listed;
        EXPECT_EQ(Run("list " + name, &listed), 0);
        EXPECT_EQ(listed, "Prefab/coin.prefab\nnotes.txt\n") << name;
    }
    std::string said;
    ASSERT_EQ(Run("extract coins.s.u3d out", &said), 0);
    EXPECT_THAT(said, ::testing::HasSubstr("main asset: Prefab/coin.prefab\ndepends: "
                                           "shared.u3d,ui.u3d\n"));
    EXPECT_EQ(folder.Read("out/notes.txt"), "three coins");
    EXPECT_EQ(folder.Read("out/Prefab/coin.prefab"), R"({"name": "Coin"})");

    // A main asset that is not among the packed files is an error, and it leaves no output file
    // behind.
    EXPECT_NE(Run("pack src bad.u3d --main Prefab/none.prefab"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bad.u3d"));
    EXPECT_NE(Run("list src/notes.txt"), 0);
    EXPECT_NE(Run("pack src x.u3d --color red"), 0);
}

TEST_F(BundleTool, ExtractRefusesMemberNamesThatLeaveTheFolder) {
    std::string error;
    // PackBundle accepts member names as given, which makes it possible to build a bundle holding
    // a name with "..".
    auto bytes = platform::PackBundle({.members = {{"ok.txt", "fine"}, {"../evil.txt", "gotcha"}},
                                       .mainAsset = "",
                                       .dependencies = {}},
                                      error);
    ASSERT_TRUE(bytes);
    std::ofstream(folder.Path() / "evil.u3d", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    // From out/inner the second member would land in out/evil.txt. The first member is missing
    // too, so the names have to be checked before anything is written.
    EXPECT_NE(Run("extract evil.u3d out/inner"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out/evil.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out/inner/ok.txt"));
}

TEST_F(BundleTool, WritesTheFolderManifestOfEveryBundle) {
    std::filesystem::create_directories(folder.Path() / "bundles/ui");
    ASSERT_EQ(Run("pack src bundles/ui/menu.u3d --depends shared.u3d"), 0);
    ASSERT_EQ(Run("pack src bundles/shared.u3d"), 0);
    ASSERT_EQ(Run("manifest bundles bundles/AssetbundlesWindow"), 0);
    auto bundle = Open("bundles/AssetbundlesWindow");
    ASSERT_TRUE(bundle);
    std::string error;
    auto manifest = platform::AssetBundleManifest::Load(*bundle, error);
    ASSERT_TRUE(manifest) << error;
    // The manifest names bundles by their path below the scanned folder, hence ui/menu.u3d without
    // the leading bundles.
    EXPECT_THAT(manifest->GetAllDependencies("ui/menu.u3d"), ElementsAre("shared.u3d"));
}

}  // namespace
