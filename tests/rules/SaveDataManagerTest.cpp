#include "RulesFixture.h"

#include "platform/Log.h"
#include "rules/LocalDataDefine.h"

#include <nlohmann/json.hpp>

using platform::LogLevel;
using Save = RulesFixture;

namespace {

constexpr const char* kFreshRecord =
    R"({"UserData":{"m_isClickSkip":false,"YaoState":true,"SoundState":true,"m_diamond":0,)"
    R"("m_missInd":1,"m_skinInd":0,"m_tool1Nums":0,"m_tool2Nums":0,"m_hightSrc":0,)"
    R"("m_stepInd":0,"m_skinInfos":[1,1,1,1]},"SigninData":{"ConSigninDays":0,)"
    R"("NoConSigninDays":0,"LastSigninYaer":0,"LastSigninMonth":0,"LastSigninDay":0}})";

}  // namespace

TEST_F(Save, TheFirstSaveWritesTheFullDefaultRecordExactly) {
    auto& save = SaveDataManager::Instance();
    EXPECT_FALSE(save.ReadData());
    save.SaveDate();
    EXPECT_EQ(Prefs().GetString("SaveData", ""), kFreshRecord);
}

TEST_F(Save, EmptyTextAndEmptyObjectAreNoRecord) {
    for (const char* text : {"", "{}"}) {
        SCOPED_TRACE(text);
        Prefs().SetString("SaveData", text);
        SaveDataManager::Depose();
        auto& save = SaveDataManager::Instance();
        save.getUserInfo()->m_missInd = 4;
        EXPECT_FALSE(save.ReadData());
        EXPECT_EQ(save.getUserInfo()->m_missInd, 4);
        EXPECT_EQ(Prefs().GetString("SaveData", "?"), text);
        EXPECT_FALSE(Prefs().HasKey("SaveData.unreadable"));
    }
}

TEST_F(Save, AStoredRecordRoundTripsAndMissingMembersTakeTheirDefaults) {
    auto& save = SaveDataManager::Instance();
    auto user = save.getUserInfo();
    user->SoundState = false;
    user->m_missInd = 23;
    user->m_skinInfos = {1, 0, 1, 0};
    save.getSigninInfo()->LastSigninYaer = 2026;
    save.SaveDate();
    std::string text = Prefs().GetString("SaveData", "");

    SaveDataManager::Depose();
    auto& again = SaveDataManager::Instance();
    ASSERT_TRUE(again.ReadData());
    EXPECT_FALSE(again.getUserInfo()->SoundState);
    EXPECT_EQ(again.getUserInfo()->m_missInd, 23);
    EXPECT_EQ(again.getSigninInfo()->LastSigninYaer, 2026);
    again.SaveDate();
    EXPECT_EQ(Prefs().GetString("SaveData", ""), text);

    // A record without most members: those take the defaults, not the values in memory.
    Prefs().SetString("SaveData", R"({"UserData":{"m_missInd":7}})");
    ASSERT_TRUE(again.ReadData());
    EXPECT_EQ(again.getUserInfo()->m_missInd, 7);
    EXPECT_TRUE(again.getUserInfo()->SoundState);
    EXPECT_EQ(again.getUserInfo()->m_skinInfos, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(again.getSigninInfo()->LastSigninYaer, 0);
}

TEST_F(Save, ReadingReplacesTheRecordThatOthersHold) {
    std::shared_ptr<UserInfo> held = SaveDataManager::Instance().getUserInfo();
    Prefs().SetString("SaveData", R"({"UserData":{"m_hightSrc":88}})");
    ASSERT_TRUE(SaveDataManager::Instance().ReadData());
    EXPECT_EQ(held->m_hightSrc, 88);
}

TEST_F(Save, AnUnreadableRecordIsKeptAsideAndTheDefaultsStay) {
    using Json = nlohmann::json;
    struct Case {
        Json stored;  // the value under SaveData in prefs.json
        std::string keptAside;
        const char* reason = nullptr;  // in the error line; none: the record reader's own words
    };
    const Case cases[] = {
        {R"({"UserData":{"m_missInd":3)", R"({"UserData":{"m_missInd":3)"},  // cut short
        {R"({"UserData":{"m_missInd":"three"}})", R"({"UserData":{"m_missInd":"three"}})"},
        {R"([{"UserData":{}}])", R"([{"UserData":{}}])"},  // not an object
        // Not text at all: the store holds another JSON type.
        {Json{{"UserData", {{"m_missInd", 3}}}}, R"({"UserData":{"m_missInd":3}})",
         "a JSON object, not text"},
        {Json(12), "12", "a JSON number, not text"},
        {Json(nullptr), "null", "a JSON null, not text"},
    };
    const std::string head = "the stored record SaveData cannot be read (";
    const std::string tail =
        "); it is kept under SaveData.unreadable and the game goes on with the record in memory";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keptAside);
        platform::Preferences::SetCurrent(nullptr);  // the last case's writes are done
        folder.Write("prefs.json", Json{{"SaveData", c.stored}}.dump());
        platform::Preferences::SetCurrent(std::make_unique<platform::Preferences>(folder.Path()));
        DeposeManagers();
        platform::LogCapture log;
        auto& save = SaveDataManager::Instance();
        EXPECT_FALSE(save.ReadData());
        EXPECT_EQ(save.getUserInfo()->m_missInd, 1);
        EXPECT_EQ(Prefs().GetString("SaveData.unreadable", ""), c.keptAside);
        EXPECT_EQ(Prefs().GetJsonText("SaveData"), c.stored.dump());
        ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
        const std::string line = log.Texts(LogLevel::Error)[0];
        if (c.reason) {
            EXPECT_EQ(line, head + c.reason + tail);
        } else {
            EXPECT_TRUE(line.starts_with(head) && line.ends_with(tail) &&
                        line.size() > head.size() + tail.size())
                << line;
        }

        // The next save replaces the unreadable record; its text stays aside.
        save.SaveDate();
        EXPECT_EQ(Prefs().GetString("SaveData", ""), kFreshRecord);
        EXPECT_EQ(Prefs().GetString("SaveData.unreadable", ""), c.keptAside);
    }
}

TEST_F(Save, LocalDataManagerTypedValues) {
    auto& local = LocalDataManager::Instance();
    EXPECT_EQ(local.getStringValue(LocalDataDefine::LOCAL_KEY_USER_ISFIRSTPLAY, "no"), "no");
    local.setIntValue("i", 5);
    local.setFloatgValue("f", 2.5f);
    local.setStringValue("s", "x");
    EXPECT_EQ(local.getIntValue("i", 0), 5);
    EXPECT_EQ(local.getFloatValue("f", 0), 2.5f);
    EXPECT_EQ(local.getStringValue("s", ""), "x");
    EXPECT_EQ(local.getIntValue("f", -1), -1);

    EXPECT_TRUE(local.getBoolValue("b", true));
    EXPECT_FALSE(local.getBoolValue("b", false));
    local.setBoolValue("b", true);
    EXPECT_EQ(local.getIntValue("b", 0), 1);
    EXPECT_TRUE(local.getBoolValue("b", false));
    local.setBoolValue("b", false);
    EXPECT_EQ(local.getIntValue("b", 1), 0);
    EXPECT_FALSE(local.getBoolValue("b", true));
    local.setIntValue("b", 2);
    EXPECT_FALSE(local.getBoolValue("b", true));
}
