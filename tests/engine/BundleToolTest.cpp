/*
 * Runs the bundle-tool program through a shell and checks its exit status, its output and the
 * files it leaves. The fixture gives each test a temporary folder with two source files, and Run
 * changes into it, so arguments are relative names. Bundles written by the tool are opened again
 * with the platform's own loader as a second check. Where a test needs a bundle that packing a
 * folder would not give, such as one with a broken member, it calls the pack code directly and
 * writes the bytes itself.
 */
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundlePacker.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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

    // The tool's exit status; its standard output in out. env: more VAR=value words for it.
    // With errors, stderr is in out too.
    int Run(const std::string& args, std::string* out = nullptr, const std::string& env = "",
            bool errors = false) {
        // The key byte is set before env, so a test could replace it there, as the later of two
        // assignments wins. popen passes on standard output alone, so errors have to be merged
        // into it to be seen.
        std::string command = "cd '" + folder.Path().string() +
                              "' && CRITTER_TOWER_BUNDLE_KEY_BYTE=92 " + env + " '" +
                              CT_BINARY_DIR + "/bin/bundle-tool' " + args +
                              (errors ? " 2>&1" : " 2>/dev/null");
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string text;
        char buffer[256];
        // Reads until the tool closes its output, so that pclose does not end the pipe while the
        // tool is still writing.
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        // This is the wait status, not the bare exit code: an exit code of 1 comes back as 1 << 8
        // = 256, which the tests compare with. Success is 0 either way.
        int status = ::pclose(pipe);
        if (out) *out = text;
        return status;
    }

    // A bundle that does not open fails the test with the loader's error and gives null, so
    // callers assert on the result before using it.
    std::shared_ptr<platform::AssetBundle> Open(const std::string& name) {
        auto bundle = platform::AssetBundle::LoadFromFile(folder.Path() / name);
        EXPECT_TRUE(bundle.Ok()) << bundle.Error();
        return bundle.Ok() ? bundle.Value() : nullptr;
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
    // The scrambled copy must list the same members as the plain one; the tool undoes the
    // scrambling with the key from its environment.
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

    EXPECT_NE(Run("pack src bad.u3d --main Prefab/none.prefab"), 0);
    // A main asset that is not among the sources makes the pack fail, and no output file may be
    // left from the attempt.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bad.u3d"));
    EXPECT_NE(Run("list src/notes.txt"), 0);
    EXPECT_NE(Run("pack src x.u3d --color red"), 0);
}

TEST_F(BundleTool, ExtractRefusesMemberNamesThatLeaveTheFolder) {
    // Built by the pack code, since files found inside a folder cannot have a name that starts
    // with "../". From out/inner that member would land at out/evil.txt.
    auto packed = platform::PackBundle({.members = {{"ok.txt", "fine"}, {"../evil.txt", "gotcha"}},
                                        .mainAsset = "",
                                        .dependencies = {}});
    ASSERT_TRUE(packed.Ok());
    const std::vector<std::uint8_t>& bytes = packed.Value();
    std::ofstream(folder.Path() / "evil.u3d", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_NE(Run("extract evil.u3d out/inner"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out/evil.txt"));
    // The harmless member comes first in the bundle, yet it must not be written either: one bad
    // name refuses the whole bundle.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out/inner/ok.txt"));
}

TEST_F(BundleTool, WritesTheFolderManifestOfEveryBundle) {
    std::filesystem::create_directories(folder.Path() / "bundles/ui");
    ASSERT_EQ(Run("pack src bundles/ui/menu.u3d --depends shared.u3d"), 0);
    ASSERT_EQ(Run("pack src bundles/shared.u3d"), 0);
    ASSERT_EQ(Run("manifest bundles bundles/AssetbundlesWindow"), 0);
    // The manifest is itself a bundle, so it is opened like one. Bundles are named in it by their
    // path below the given folder, hence ui/menu.u3d.
    auto bundle = Open("bundles/AssetbundlesWindow");
    ASSERT_TRUE(bundle);
    auto manifest = platform::AssetBundleManifest::Load(*bundle);
    ASSERT_TRUE(manifest.Ok()) << manifest.Error();
    EXPECT_THAT(manifest.Value()->GetAllDependencies("ui/menu.u3d"), ElementsAre("shared.u3d"));
}

}  // namespace

namespace {

class BundleToolExtract : public BundleTool {
protected:
    // A bundle of three members of 1000 bytes, the second one broken when asked.
    void WriteBundle(bool broken) {
        // Varied bytes compress badly, which keeps the packed member long enough for the damage
        // below to fall inside its data. For i = 1 the value is 7919 >> 3 = 989, stored as its low
        // byte, 221.
        std::string noise;
        for (int i = 0; i < 1000; ++i)
            noise += static_cast<char>((i * 7919) >> 3);
        auto packed = platform::PackBundle(
            {.members = {{"a.bin", noise}, {"b.bin", noise + ""}, {"c.bin", noise}},
             .mainAsset = "",
             .dependencies = {}});
        ASSERT_TRUE(packed.Ok()) << packed.Error();
        std::vector<std::uint8_t>& bytes = packed.Value();
        if (broken) {
            std::string text(bytes.begin(), bytes.end());
            // Counts 40 bytes on from the first place the member's name appears. The offset
            // depends on the bundle layout, so a change to the format or to the name's length
            // means checking it again.
            bytes[text.find("b.bin") + 40] ^= 0x55;  // inside b's compressed data
        }
        std::ofstream(folder.Path() / "three.u3d", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Names in the test's folder, the bundle and its sources left out.
    std::vector<std::string> Left() {
        // Any other entry counts, so a temporary folder left by the tool would show up too. The
        // names are sorted because directory iteration has no fixed order.
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::string name = entry.path().filename().string();
            if (name != "src" && name != "three.u3d") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(BundleToolExtract, WritesEveryMemberOrNoneWithinTheByteBound) {
    WriteBundle(false);
    // The bound covers the unpacked size of the members together: 3 x 1000 = 3000 bytes, so 2999
    // is refused and exactly 3000 is allowed.
    EXPECT_EQ(Run("extract three.u3d out --max-bytes 2999"), 256);
    EXPECT_THAT(Left(), ::testing::IsEmpty());
    ASSERT_EQ(Run("extract three.u3d out --max-bytes 3000"), 0);
    EXPECT_THAT(Left(), ElementsAre("out"));
    EXPECT_EQ(folder.Read("out/c.bin").size(), 1000u);

    // A folder with anything in it is left as it is; an empty one is filled.
    std::string said;
    EXPECT_EQ(Run("extract three.u3d out", &said, "", true), 256);
    EXPECT_EQ(said, "out is not empty; nothing extracted\n");
    EXPECT_THAT(Left(), ElementsAre("out"));
    std::filesystem::create_directories(folder.Path() / "empty");
    EXPECT_EQ(Run("extract three.u3d empty"), 0);
    EXPECT_EQ(folder.Read("empty/a.bin").size(), 1000u);
}

TEST_F(BundleToolExtract, AMemberThatFailsLeavesNoFolderBehind) {
    WriteBundle(true);
    std::string said;
    EXPECT_EQ(Run("extract three.u3d out", &said, "", true), 256);
    // Member a.bin is intact and comes before the broken one, so the check for an empty folder
    // also covers a failure partway through.
    EXPECT_THAT(said, ::testing::StartsWith("three.u3d: member \"b.bin\" cannot be read: "));
    EXPECT_THAT(said, ::testing::EndsWith("; nothing extracted\n"));
    EXPECT_THAT(Left(), ::testing::IsEmpty()) << "neither out nor a half-filled folder beside it";
}

TEST_F(BundleTool, PacksOfOneFolderAreTheSameBytesAndAWrongKeyIsNamed) {
    // In any time zone, at any time.
    ASSERT_EQ(Run("pack src one.u3d", nullptr, "TZ=UTC0"), 0);
    // In this notation the sign is reversed: JST-9 is nine hours ahead of UTC. A local time stored
    // in the bundle would make the files differ.
    ASSERT_EQ(Run("pack src two.u3d", nullptr, "TZ=JST-9"), 0);
    ASSERT_EQ(Run("pack src three.u3d", nullptr, "TZ=EST5EDT,M3.2.0,M11.1.0"), 0);
    EXPECT_EQ(folder.Read("one.u3d"), folder.Read("two.u3d"));
    EXPECT_EQ(folder.Read("one.u3d"), folder.Read("three.u3d"));

    ASSERT_EQ(Run("scramble one.u3d one.s.u3d"), 0);
    const std::string tool = "'" CT_BINARY_DIR "/bin/bundle-tool'";
    // Like Run, but with the key as a parameter and errors merged into the text. A wrong key is
    // expected to end with exit code 1, seen here as 256.
    auto listWithKey = [&](int key) {
        std::string command = "cd '" + folder.Path().string() +
                              "' && CRITTER_TOWER_BUNDLE_KEY_BYTE=" + std::to_string(key) + " " +
                              tool + " list one.s.u3d 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        EXPECT_EQ(::pclose(pipe), key == 92 ? 0 : 256);
        return text;
    };
    EXPECT_EQ(listWithKey(92), "Prefab/coin.prefab\nnotes.txt\n");
    EXPECT_THAT(
        listWithKey(93),
        ::testing::HasSubstr(
            "; it was scrambled, so the key byte (setting bundle_key_byte) may be wrong\n"));
}

}  // namespace
