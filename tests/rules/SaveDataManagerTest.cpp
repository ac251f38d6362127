/*
 * Checks how the save record travels between the managers' memory and the SaveData key of the
 * preferences store, and how damaged or unwritable data is handled. Most tests put text into the
 * store, depose the managers so that the next Instance starts from defaults, and then compare what
 * ReadData loads with what SaveDate writes back. ReadData returns false both when there is no
 * record and when it cannot be read; a record with single bad members still loads. Flush tells
 * whether the saved values reached the file. The last test covers the typed values of
 * LocalDataManager, which share the same runtime but not the record.
 */
#include "RulesFixture.h"

#include "net/transport/TipsPopup.h"
#include "platform/Log.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/storage/JsonRecord.h"
#include "rules/LocalDataDefine.h"
#include "support/FileSizeLimit.h"

#include <nlohmann/json.hpp>

using platform::LogLevel;
using Save = RulesFixture;

namespace {

// Compared as exact text, so the order of the members counts as well as their values.
constexpr const char* kFreshRecord =
    R"({"UserData":{"m_isClickSkip":false,"YaoState":true,"SoundState":true,"m_diamond":0,)"
    R"("m_missInd":1,"m_skinInd":0,"m_tool1Nums":0,"m_tool2Nums":0,"m_hightSrc":0,)"
    R"("m_stepInd":0,"m_skinInfos":[1,1,1,1]},"SigninData":{"ConSigninDays":0,)"
    R"("NoConSigninDays":0,"LastSigninYaer":0,"LastSigninMonth":0,"LastSigninDay":0}})";

}  // namespace

TEST_F(Save, TheFirstSaveWritesTheFullDefaultRecordExactly) {
    auto& save = SaveDataManager::Instance();
    // Nothing is stored yet, so the read fails and leaves the defaults in memory for the save that
    // follows.
    EXPECT_FALSE(save.ReadData());
    save.SaveDate();
    EXPECT_EQ(Prefs().GetString("SaveData", ""), kFreshRecord);
}

TEST_F(Save, EmptyTextAndEmptyObjectAreNoRecord) {
    for (const char* text : {"", "{}"}) {
        SCOPED_TRACE(text);
        Prefs().SetString("SaveData", text);
        // A fresh manager for each text, so that the level 4 set in the first round is not carried
        // into the second.
        SaveDataManager::Depose();
        auto& save = SaveDataManager::Instance();
        // Differs from the default 1, so a read that reset the record would show.
        save.getUserInfo()->m_missInd = 4;
        EXPECT_FALSE(save.ReadData());
        EXPECT_EQ(save.getUserInfo()->m_missInd, 4);
        // The fallback "?" tells a stored empty text from a missing key.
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
    // Saving straight after a read must give the same text again, so nothing is lost or altered on
    // the way in.
    EXPECT_EQ(Prefs().GetString("SaveData", ""), text);

    // A record without most members: those take the defaults, not the values in memory.
    Prefs().SetString("SaveData", R"({"UserData":{"m_missInd":7}})");
    // The manager still holds level 23, sound off and the year 2026 here, so the checks below tell
    // the defaults from leftovers in memory.
    ASSERT_TRUE(again.ReadData());
    EXPECT_EQ(again.getUserInfo()->m_missInd, 7);
    EXPECT_TRUE(again.getUserInfo()->SoundState);
    EXPECT_EQ(again.getUserInfo()->m_skinInfos, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(again.getSigninInfo()->LastSigninYaer, 0);
}

TEST_F(Save, ReadingReplacesTheRecordThatOthersHold) {
    // The pointer is taken before the read, so ReadData has to fill this same object; putting a
    // new one in its place would leave the holder with the old score.
    std::shared_ptr<UserInfo> held = SaveDataManager::Instance().getUserInfo();
    Prefs().SetString("SaveData", R"({"UserData":{"m_hightSrc":88}})");
    ASSERT_TRUE(SaveDataManager::Instance().ReadData());
    EXPECT_EQ(held->m_hightSrc, 88);
}

TEST_F(Save, AnUnreadableRecordIsKeptAsideAndTheDefaultsStay) {
    using Json = nlohmann::json;
    // The stored value is a JSON value and not a string, so that a case can hold text, an object,
    // a number or null.
    struct Case {
        Json stored;  // the value under SaveData in prefs.json
        std::string keptAside;
        const char* reason = nullptr;  // in the error line; none: the record reader's own words
    };
    const Case cases[] = {
        {R"({"UserData":{"m_missInd":3)", R"({"UserData":{"m_missInd":3)"},  // cut short
        {R"([{"UserData":{}}])", R"([{"UserData":{}}])"},                    // not an object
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
        // The old store is let go before the file is replaced, so it cannot write its own values
        // over the new file.
        platform::Preferences::SetCurrent(nullptr);  // the last case's writes are done
        // Written into the file directly because SetString would store text, and some cases need
        // another JSON type under the key.
        folder.Write("prefs.json", Json{{"SaveData", c.stored}}.dump());
        platform::Preferences::SetCurrent(std::make_unique<platform::Preferences>(folder.Path()));
        // The managers are dropped after the new store is in place, so they start again from
        // defaults and read from it.
        DeposeManagers();
        platform::LogCapture log;
        auto& save = SaveDataManager::Instance();
        EXPECT_FALSE(save.ReadData());
        // The default level; the text cut short held 3, so no part of a failed read may reach
        // memory.
        EXPECT_EQ(save.getUserInfo()->m_missInd, 1);
        EXPECT_EQ(Prefs().GetString("SaveData.unreadable", ""), c.keptAside);
        // The JSON form shows the type too: stored text appears in quotes and 12 without them.
        // Reading leaves the original under its key until the next save.
        EXPECT_EQ(Prefs().GetJsonText("SaveData"), c.stored.dump());
        ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
        const std::string line = log.Texts(LogLevel::Error)[0];
        if (c.reason) {
            EXPECT_EQ(line, head + c.reason + tail);
        } else {
            // The parser's own words are not fixed here; the length check only makes sure that
            // some reason stands between head and tail.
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

TEST_F(Save, ABadMemberIsRepairedAndEveryGoodOneKept) {
    struct Case {
        std::string bad;                   // members put into a record of good ones
        std::vector<std::string> repairs;  // the start of each warning, in order
        // The record after both ReadData and check(), so a score first clamped to 2147483647 is
        // expected as kMaxCount.
        UserInfo expected;
    };
    // These values differ from the defaults, so a good member lost during a repair shows up as a
    // change.
    UserInfo good;
    good.m_missInd = 30;
    good.m_hightSrc = 500;
    good.m_tool1Nums = 4;
    good.m_tool2Nums = 5;
    good.m_diamond = 9;
    // Copies the good record and applies one case's change, so each case names only what the
    // repair alters.
    auto with = [&](auto change) {
        UserInfo user = good;
        change(user);
        return user;
    };
    const std::string prefix = "the stored record SaveData is repaired: UserData.";
    const Case cases[] = {
        {R"("m_diamond":2147483648)",
         {prefix + "m_diamond: 2147483648 is out of range; clamped to 2147483647"},
         with([](UserInfo& u) { u.m_diamond = 2147483647; })},
        {R"("m_diamond":-2147483649)",
         {prefix + "m_diamond: -2147483649 is out of range; clamped to -2147483648"},
         with([](UserInfo& u) { u.m_diamond = -2147483647 - 1; })},
        // Clamped to the type, then kept to what the game can count on from.
        {R"("m_hightSrc":99999999999)",
         {prefix + "m_hightSrc: 99999999999 is out of range; clamped to 2147483647"},
         with([](UserInfo& u) { u.m_hightSrc = UserInfo::kMaxCount; })},
        {R"("m_missInd":"thirty")",
         {prefix + "m_missInd: expected an integer in range, found string; kept 1"},
         with([](UserInfo& u) { u.m_missInd = 1; })},
        {R"("m_tool1Nums":4.5,"SoundState":1)",
         {prefix + "SoundState: expected true or false, found number; kept true",
          prefix + "m_tool1Nums: expected an integer in range, found number; kept 0"},
         with([](UserInfo& u) { u.m_tool1Nums = 0; })},
        {R"("m_skinInfos":[1,"x",0,0])",
         {prefix + "m_skinInfos[1]: expected an integer in range, found string; kept [1,1,1,1]"},
         good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        // The bad member comes after the good ones. Where its name is already there, as with
        // "m_diamond":9 followed by "m_diamond":2147483648, the later value is the one read.
        std::string text = R"({"UserData":{"m_missInd":30,"m_hightSrc":500,"m_tool1Nums":4,)"
                           R"("m_tool2Nums":5,"m_diamond":9,)" +
                           c.bad + R"(},"SigninData":{"LastSigninDay":3}})";
        Prefs().SetString("SaveData", text);
        // Removes the text kept by the case before, so the check further down can only see this
        // case's.
        Prefs().DeleteKey("SaveData.unreadable");
        DeposeManagers();
        platform::LogCapture log;
        auto& save = SaveDataManager::Instance();
        ASSERT_TRUE(save.ReadData());
        save.getUserInfo()->check();  // as the game does once it has read the record
        const UserInfo& user = *save.getUserInfo();
        // Comparing the written text covers the members of UserData in one check.
        EXPECT_EQ(platform::WriteJsonRecord(user), platform::WriteJsonRecord(c.expected));
        // A bad member in UserData must not cost the other section its values.
        EXPECT_EQ(save.getSigninInfo()->LastSigninDay, 3);
        std::vector<std::string> warnings;
        for (const std::string& line : log.Texts(LogLevel::Warning))
            if (line.starts_with("the stored record SaveData is repaired"))
                warnings.push_back(line);
        ASSERT_EQ(warnings.size(), c.repairs.size());
        // The warnings follow the order of the record's members, not of the stored text:
        // SoundState is reported before m_tool1Nums although its text comes later.
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_TRUE(warnings[i].starts_with(c.repairs[i])) << warnings[i];
            EXPECT_NE(warnings[i].find("kept under SaveData.unreadable"), std::string::npos);
        }
        // Such an error would mean that the record was rejected as a whole and not repaired.
        for (const std::string& line : log.Texts(LogLevel::Error))
            EXPECT_EQ(line.find("cannot be read"), std::string::npos) << line;
        EXPECT_EQ(Prefs().GetString("SaveData.unreadable", ""), text) << "the text as stored";
        save.SaveDate();
        SaveDataManager::Depose();
        // The manager is new, so these values can only come from the record just saved.
        ASSERT_TRUE(SaveDataManager::Instance().ReadData());
        EXPECT_EQ(platform::WriteJsonRecord(*SaveDataManager::Instance().getUserInfo()),
                  platform::WriteJsonRecord(c.expected))
            << "the repaired record is what the next save stores";
    }
}

TEST_F(Save, ASaveThatCannotBeWrittenKeepsTheLastRecordAndTellsThePlayerOnce) {
    std::vector<std::string> notices;
    Net::Hooks::Installed().tipsPopup = [&](std::string_view text, Net::PopupCallback,
                                            Net::PopupCallback) { notices.emplace_back(text); };
    // Drops work queued earlier, so that the notices counted below come from this test's saves.
    platform::MainThreadQueue::Clear();
    DeposeManagers();
    auto& save = SaveDataManager::Instance();
    save.getUserInfo()->m_missInd = 7;
    save.SaveDate();
    // The file has to be complete on disk before it is read as the copy to compare with.
    ASSERT_TRUE(Prefs().Flush());
    const std::string good = folder.Read("prefs.json");
    {
        // Half the size of the good file is too small for a record of about the same length, so
        // both saves fail. The limit ends with this block.
        testing_support::FileSizeLimit full(good.size() / 2);
        for (int level = 8; level <= 9; ++level) {
            save.getUserInfo()->m_missInd = level;
            save.SaveDate();
            EXPECT_FALSE(Prefs().Flush());
            // The notice reaches the popup through the main thread's queue, so the queue is run
            // after each failed save; two failures must still give one notice.
            platform::MainThreadQueue::RunPending();
        }
    }
    // The file is unchanged byte for byte, while the record in memory has moved on to level 9.
    EXPECT_EQ(folder.Read("prefs.json"), good);
    EXPECT_EQ(notices, std::vector<std::string>{
                           "Your progress could not be saved: the device may be full. The game "
                           "will try again at the next save."});
    // Nothing is set again: the level 9 still in memory is what this save writes, now that there
    // is room.
    save.SaveDate();
    ASSERT_TRUE(Prefs().Flush());
    SaveDataManager::Depose();
    ASSERT_TRUE(SaveDataManager::Instance().ReadData());
    EXPECT_EQ(SaveDataManager::Instance().getUserInfo()->m_missInd, 9);
    // The lambda refers to the local notices, which goes away when the test returns.
    Net::Hooks::Installed().tipsPopup = {};
}

TEST_F(Save, LocalDataManagerTypedValues) {
    auto& local = LocalDataManager::Instance();
    EXPECT_EQ(local.getStringValue(LocalDataDefine::LOCAL_KEY_USER_ISFIRSTPLAY, "no"), "no");
    local.setIntValue("i", 5);
    local.setFloatgValue("f", 2.5f);
    local.setStringValue("s", "x");
    EXPECT_EQ(local.getIntValue("i", 0), 5);
    // 2.5 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(local.getFloatValue("f", 0), 2.5f);
    EXPECT_EQ(local.getStringValue("s", ""), "x");
    // A key that holds a float gives an integer read its fallback, not 2 cut from 2.5.
    EXPECT_EQ(local.getIntValue("f", -1), -1);

    // Nothing is stored under "b" yet, so both calls return their fallback.
    EXPECT_TRUE(local.getBoolValue("b", true));
    EXPECT_FALSE(local.getBoolValue("b", false));
    local.setBoolValue("b", true);
    // A bool is stored as the integer 1 or 0, so it can be read through getIntValue as well.
    EXPECT_EQ(local.getIntValue("b", 0), 1);
    EXPECT_TRUE(local.getBoolValue("b", false));
    local.setBoolValue("b", false);
    EXPECT_EQ(local.getIntValue("b", 1), 0);
    EXPECT_FALSE(local.getBoolValue("b", true));
    // Only 1 reads as true: a stored 2 gives false even with the fallback true, since the fallback
    // is not used once the key holds an integer.
    local.setIntValue("b", 2);
    EXPECT_FALSE(local.getBoolValue("b", true));
}
