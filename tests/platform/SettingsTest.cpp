/*
 * Checks how settings are layered and read. The fixture gives each test its own resource and data
 * folders, Settings::Load merges the settings.json of both, and lookups then consult the
 * environment before the merged values. The remaining tests build Settings straight from JSON to
 * pin down integer limits and the spelling of variable names.
 */
#include "platform/storage/Settings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using platform::Settings;

namespace {

struct SettingsFolders : ::testing::Test {
    testing_support::TempFolder folder;
    // Initialised from folder, so it has to stay declared after it.
    const std::filesystem::path& root = folder.Path();
    void SetUp() override {
        std::filesystem::create_directories(root / "res/Config");
        std::filesystem::create_directories(root / "data");
    }
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(root / file) << text;
    }
};

}  // namespace

TEST_F(SettingsFolders, DataFolderOverridesResourcesAndEnvironmentOverridesBoth) {
    Write("res/Config/settings.json",
          R"({"socket_address":"10.0.0.1","socket_port":1155,"salt":"a"})");
    Write("data/settings.json", R"({"socket_port":2000,"salt":"b"})");
    ::setenv("CRITTER_TOWER_SALT", "from-env", 1);
    auto settings = Settings::Load(root / "res", root / "data");
    ::unsetenv("CRITTER_TOWER_SALT");

    // Merging goes key by key: the address exists only in the resource file and survives, while
    // the port 1155 gives way to 2000.
    EXPECT_EQ(settings.GetString("socket_address", ""), "10.0.0.1");
    EXPECT_EQ(settings.GetInt("socket_port", 0), 2000);
    // The variable was set during Load but is gone by this lookup, so the data file's "b" is
    // expected and not "from-env".
    EXPECT_EQ(settings.GetString("salt", ""), "b");
    EXPECT_FALSE(settings.GetString("missing").has_value());
}

TEST_F(SettingsFolders, EnvironmentIsReadAtLookup) {
    Settings settings(nlohmann::json{{"bundle_key", 1}});
    ::setenv("CRITTER_TOWER_BUNDLE_KEY", "77", 1);
    EXPECT_EQ(settings.GetInt("bundle_key", 0), 77);
    ::unsetenv("CRITTER_TOWER_BUNDLE_KEY");
    EXPECT_EQ(settings.GetInt("bundle_key", 0), 1);
}

TEST_F(SettingsFolders, MalformedFileIsSkippedAndTheOtherStillCounts) {
    std::string deep =
        R"({"socket_port": 1, "a": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The second text is well-formed JSON nested 100000 arrays deep. Its socket_port of 1 must not
    // leak through, so 1155 is expected for both texts.
    for (const std::string& text : {std::string("{not json"), deep}) {
        Write("res/Config/settings.json", R"({"socket_port":1155})");
        Write("data/settings.json", text);
        auto settings = Settings::Load(root / "res", root / "data");
        EXPECT_EQ(settings.GetInt("socket_port", 0), 1155);
    }
}

TEST(Settings, IntegersOutsideTheLongLongRangeAreRefused) {
    auto settings = Settings(nlohmann::json::parse(
        R"({"largest": 9223372036854775807, "past": 9223372036854775808, "top": 18446744073709551615,
            "text": "18446744073709551615"})"));
    EXPECT_EQ(settings.GetInt("largest"), 9223372036854775807LL);
    // One past the largest long long gives no value instead of wrapping to a negative number; with
    // a fallback, as for "top", the fallback comes back.
    EXPECT_EQ(settings.GetInt("past"), std::nullopt);
    EXPECT_EQ(settings.GetInt("top", 5), 5);
    EXPECT_EQ(settings.GetInt("text"), std::nullopt);
}

TEST(Settings, EnvironmentNameOfAKey) {
    EXPECT_EQ(platform::SettingEnvironmentName("http.sign-salt"), "CRITTER_TOWER_HTTP_SIGN_SALT");
}
