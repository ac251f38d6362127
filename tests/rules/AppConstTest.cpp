/*
 * Pins the constant tables and the values that come from the settings. The level table is checked
 * by sample rows, by columns that must agree and by column sums. The settings tests swap the
 * process-wide current Settings and must put them back, or later tests would read their values.
 */
#include "platform/Paths.h"
#include "platform/storage/Settings.h"
#include "rules/AppConst.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <tuple>

namespace {

// Packs seven columns into a tuple, so that a whole row compares in one line. The columns
// m_aniNums2 to m_aniNums5 are left out, as the test holds them equal to m_aniNums1.
auto Row(const MissData& d) {
    return std::tuple(d.m_balls, d.m_colors, d.m_aniNums1, d.m_toolNumVal1, d.m_toolNumVal2,
                      d.m_toolProbVal1, d.m_toolProbVal2);
}

}  // namespace

TEST(AppConst, LevelTableRows) {
    // The rows are numbered 0 to 50; a shorter table must stop the test before t[50] is read.
    ASSERT_EQ(AppConst::m_MissData.size(), 51u);
    const auto& t = AppConst::m_MissData;
    EXPECT_EQ(Row(t[0]), std::tuple(20, 4, 3, 0, 0, 0, 0));
    EXPECT_EQ(Row(t[1]), std::tuple(15, 2, 60, 0, 0, 0, 0));
    EXPECT_EQ(Row(t[2]), std::tuple(20, 3, 60, 1, 0, 100, 0));
    EXPECT_EQ(Row(t[3]), std::tuple(20, 3, 60, 0, 1, 0, 100));
    EXPECT_EQ(Row(t[6]), std::tuple(20, 3, 60, 0, 1, 0, 10));
    EXPECT_EQ(Row(t[14]), std::tuple(10, 3, 85, 2, 2, 20, 20));
    EXPECT_EQ(Row(t[16]), std::tuple(15, 4, 60, 2, 2, 10, 10));
    EXPECT_EQ(Row(t[25]), std::tuple(22, 4, 75, 2, 2, 10, 10));
    EXPECT_EQ(Row(t[35]), std::tuple(26, 4, 85, 2, 2, 20, 20));
    EXPECT_EQ(Row(t[49]), std::tuple(32, 4, 105, 2, 2, 20, 20));
    EXPECT_EQ(Row(t[50]), std::tuple(32, 4, 105, 2, 2, 20, 20));
    for (const MissData& d : t) {
        EXPECT_EQ(d.m_aniNums2, d.m_aniNums1);
        EXPECT_EQ(d.m_aniNums3, d.m_aniNums1);
        EXPECT_EQ(d.m_aniNums4, d.m_aniNums1);
        EXPECT_EQ(d.m_aniNums5, d.m_aniNums1);
    }
    // Column sums catch a mistyped cell in any row.
    std::tuple sums(0, 0, 0, 0, 0, 0, 0);
    for (const MissData& d : t) {
        // The names skip d, which is the row of the loop.
        auto [a, b, c, e, f, g, h] = Row(d);
        auto& [sa, sb, sc, se, sf, sg, sh] = sums;
        sa += a, sb += b, sc += c, se += e, sf += f, sg += g, sh += h;
    }
    EXPECT_EQ(sums, std::tuple(1108, 188, 3993, 89, 90, 760, 770));
}

TEST(AppConst, ColoursTipsAndServerDefaults) {
    // One colour for each index 0..5. The last two are equal, so indices 4 and 5 cannot be told
    // apart by this colour.
    EXPECT_EQ(AppConst::m_STrapColors, (std::array<platform::Color, 6>{{
                                           {0.98039216f, 0.8509804f, 0.23529412f, 1},
                                           {0.5137255f, 0.34901962f, 0.8235294f, 1},
                                           {0.9372549f, 0.38431373f, 0.39215687f, 1},
                                           {0.37254903f, 0.6627451f, 0.9882353f, 1},
                                           {0.22745098f, 0.56078434f, 0.078431375f, 1},
                                           {0.22745098f, 0.56078434f, 0.078431375f, 1},
                                       }}));
    EXPECT_EQ(AppConst::m_Tips,
              (std::array<std::string_view, 16>{
                  "Good!", "Very impressive!", "Perfect!", "Fighting!", "Nice shot!", "Excellent!",
                  "Wow", "Great", "Awesome!", "Super!", "Incredible!", "Well done!", "Fantastic!",
                  "Very well!", "Bravo!", "Terrific!"}));
    EXPECT_FALSE(AppConst::m_isTest);
    EXPECT_EQ(AppConst::SocketPort, 1155);

    testing_support::TempFolder data;
    // The data folder is still empty, so this address comes without any override from the player's
    // side.
    platform::Settings::SetCurrent(
        platform::Settings::Load(CT_SOURCE_DIR "/resources", data.Path()));
    EXPECT_EQ(AppConst::SocketAddress(), "127.0.0.1");
    // A settings.json in the data folder wins over the shipped resources, once the settings are
    // loaded again.
    data.Write("settings.json", R"({"socket_address":"192.168.7.7"})");
    platform::Settings::SetCurrent(
        platform::Settings::Load(CT_SOURCE_DIR "/resources", data.Path()));
    EXPECT_EQ(AppConst::SocketAddress(), "192.168.7.7");
    // Empty settings take the shipped file out of play as well, which leaves the default in the
    // code. They also clear the override for the tests that follow.
    platform::Settings::SetCurrent(platform::Settings());
    EXPECT_EQ(AppConst::SocketAddress(), "127.0.0.1") << "unset, it is this machine";
}

TEST(AppConstSettings, TheTestLayoutIsASettingAndOffByDefault) {
    const platform::Settings saved = platform::Settings::Current();
    for (auto [values, on] : {std::pair{nlohmann::json::object(), false},
                              std::pair{nlohmann::json{{"test_layout", 0}}, false},
                              std::pair{nlohmann::json{{"test_layout", 1}}, true}}) {
        SCOPED_TRACE(values.dump());
        platform::Settings::SetCurrent(platform::Settings(values));
        // m_isTest is a stored flag, so it must be read again after each change of settings,
        // whereas SocketAddress() above follows the current settings by itself.
        AppConst::ReadSettings();
        EXPECT_EQ(AppConst::m_isTest, on);
    }
    // The last case leaves the flag on, and other tests count on it being off.
    AppConst::m_isTest = false;
    platform::Settings::SetCurrent(saved);
}
