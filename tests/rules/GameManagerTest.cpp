/*
 * Checks the game rules apart from any scene: level lookups, the colour pool and its draws,
 * boosters and skins, and the player's record from loading through repair to saving. Most tests
 * work on the GameManager singleton, and DeposeManagers drops it so that the next Instance() loads
 * the record anew. The UserInfoCheck tests need no manager and call check() on a bare record. The
 * test-layout flag and the hooks are shared by the whole process, so a test that turns the flag on
 * turns it off again before it ends.
 */
#include "RulesFixture.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/storage/JsonRecord.h"
#include "rules/AppConst.h"
#include "rules/Hooks.h"
#include "rules/LocalDataDefine.h"
#include "services/AndroidControl.h"
#include "services/Hooks.h"
#include "services/RecordingPluginBridge.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using Game = RulesFixture;

// Level 49 still takes the 32 balls of its own row, while the cases from 50 up share 34 balls and
// 4 colours. The int limits are there because arithmetic on the level before the range check could
// overflow.
TEST_F(Game, LookupsPastTheEndOfTheLevelTable) {
    struct Case {
        int level, balls, colours;
    };
    // Below the table (never from a checked record) reads row 0 rather than memory before it.
    const Case cases[] = {{1, 15, 2},       {16, 15, 4},     {49, 32, 4}, {50, 34, 4},
                          {51, 34, 4},      {200, 34, 4},    {0, 20, 4},  {-1, 20, 4},
                          {INT_MIN, 20, 4}, {INT_MAX, 34, 4}};
    auto& game = GameManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(game.getBallNums(c.level), c.balls);
        EXPECT_EQ(game.getColorNums(c.level), c.colours);
    }
}

TEST_F(Game, AFreshInstallStartsWithTheDefaultRecord) {
    auto& user = *GameManager::Instance().m_UserInfo;
    EXPECT_EQ(user.m_missInd, 1);
    EXPECT_TRUE(user.SoundState);
    EXPECT_TRUE(user.YaoState);
    EXPECT_EQ(user.m_tool1Nums + user.m_tool2Nums + user.m_hightSrc + user.m_stepInd, 0);
    EXPECT_EQ(user.m_skinInfos, (std::vector<int>{1, 1, 1, 1}));
    // Reading the defaults must not write them: nothing is stored until the game saves.
    EXPECT_FALSE(Prefs().HasKey("SaveData"));

    // The test layout hands out 99 of each booster, whatever is stored.
    AppConst::m_isTest = true;
    // The flag is looked at when the record is loaded, so the managers must go first for the next
    // Instance() to load under it.
    DeposeManagers();
    const UserInfo& tester = *GameManager::Instance().m_UserInfo;
    // Can go off at once, since the 99s are already in the loaded record.
    AppConst::m_isTest = false;
    EXPECT_EQ(tester.m_tool1Nums, 99);
    EXPECT_EQ(tester.m_tool2Nums, 99);
}

TEST_F(Game, TheColourPoolHoldsTheLevelsCountOfDistinctColours) {
    auto& game = GameManager::Instance();
    std::set<int> everDrawn;
    for (int level : {1, 16}) {
        game.m_UserInfo->m_missInd = level;
        for (int seed = 0; seed < 50; ++seed) {
            platform::Random::Seed(seed);
            game.initGame();
            std::set<int> distinct(game.m_colorData.begin(), game.m_colorData.end());
            // Two colours for level 1 and four for level 16. Stopping on a wrong size also keeps
            // the set below from being empty when its ends are read.
            ASSERT_EQ(game.m_colorData.size(), level == 1 ? 2u : 4u);
            EXPECT_EQ(distinct.size(), game.m_colorData.size());
            // The set is sorted, so its first and last entries bound all the others to 0..5.
            EXPECT_TRUE(*distinct.begin() >= 0 && *distinct.rbegin() <= 5);
            everDrawn.insert(distinct.begin(), distinct.end());
        }
    }
    // Over the hundred pools each of the six colours turns up, so none is shut out of the draw.
    EXPECT_EQ(everDrawn.size(), 6u);
    EXPECT_EQ(game.m_missionInd, 16);
    EXPECT_EQ(game.m_ballNum, 0);
}

TEST_F(Game, DrawsComeFromThePoolAndAnEmptyPoolGivesColourZero) {
    auto& game = GameManager::Instance();
    game.m_colorData = {3, 5};
    for (int i = 0; i < 100; ++i) {
        int c = game.getColorInd();
        EXPECT_TRUE(c == 3 || c == 5) << c;
    }
    game.removeColorInd(3);
    game.removeColorInd(5);
    EXPECT_TRUE(game.m_colorData.empty());
    // With nothing to pick from, the draw falls back to 0 instead of indexing an empty list.
    EXPECT_EQ(game.getColorInd(), 0);
}

// The test layout draws the pool's second colour seven times in ten more for its 10th to 60th cell.
TEST_F(Game, TheTestLayoutFavoursTheSecondColourFromTheTenthCellToTheSixtieth) {
    struct Case {
        int drawn;  // cells drawn before this one
        std::vector<int> pool;
        double last;  // the share of the pool's last colour
    };
    // The count is of cells already drawn, so 9 stands for the tenth cell and 59 for the sixtieth.
    // Half the draws pick the second colour anyway, and 71 in 100 of the other half are turned to
    // it: 0.5 + 0.5 × 0.71 = 0.855. A pool of one colour has no second to favour and gives that
    // colour each time.
    const Case cases[] = {
        {8, {0, 1}, 0.5}, {9, {0, 1}, 0.855}, {59, {0, 1}, 0.855}, {60, {0, 1}, 0.5}, {9, {2}, 1.0},
    };
    auto& game = GameManager::Instance();
    AppConst::m_isTest = true;
    // A fixed seed makes the shares the same on every run, so the tolerance of 0.03 cannot fail by
    // chance now and then.
    platform::Random::Seed(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "after " << c.drawn << " cells");
        game.m_colorData = c.pool;
        const int draws = 4000;
        int last = 0;
        for (int i = 0; i < draws; ++i) {
            // Each draw raises the count, so it is set back every time; otherwise the 4000 draws
            // would run out of the favoured range after a few cells.
            game.m_test = c.drawn;
            last += game.getColorInd() == c.pool.back();
        }
        EXPECT_NEAR(last / double(draws), c.last, 0.03);
        EXPECT_EQ(game.m_test, c.drawn + 1);
    }
    AppConst::m_isTest = false;
    game.m_colorData = {0, 1};
    game.m_test = 9;
    game.getColorInd();
    EXPECT_EQ(game.m_test, 9) << "the shipped layout does not count";
}

// The odds are 71 in 100: of a draw 0..99, 70 still favours the second colour and 71 no longer.
TEST_F(Game, TheTestLayoutsOddsEndAtSeventyOfAHundred) {
    auto& game = GameManager::Instance();
    AppConst::m_isTest = true;
    for (int odds : {70, 71}) {
        SCOPED_TRACE(odds);
        // A seed whose first draw picks the pool's first colour and whose second is `odds`.
        std::uint64_t seed = 1;
        // Tries seeds until the first two values fit. The first must fall in the lower half, which
        // picks entry 0 of a pool of two, and the second must give `odds` when scaled to 0..99.
        // About one seed in 200 does, so the search is short.
        for (;; ++seed) {
            platform::Random::Seed(seed);
            float pick = platform::Random::value();
            if (int(pick * 2) == 0 && int(platform::Random::value() * 100) == odds) break;
        }
        game.m_colorData = {0, 1};
        game.m_test = 9;
        // The search has used up both values, so the same seed is set again for getColorInd to
        // draw them. This relies on it drawing the colour first and the odds second, with nothing
        // in between.
        platform::Random::Seed(seed);
        EXPECT_EQ(game.getColorInd(), odds <= 70 ? 1 : 0);
    }
    AppConst::m_isTest = false;
}

TEST_F(Game, UnlockSkinOwnsAnExistingSkinOnly) {
    auto& game = GameManager::Instance();
    // A reference into the live record, so what unlockSkin does shows here directly.
    auto& skins = game.m_UserInfo->m_skinInfos;
    skins = {0, 0, 0, 0};
    game.unlockSkin(0);
    game.unlockSkin(3);
    EXPECT_EQ(skins, (std::vector<int>{1, 0, 0, 1}));
    // One below the first skin and one past the last: both are ignored, and the list neither
    // changes nor grows.
    game.unlockSkin(-1);
    game.unlockSkin(4);
    EXPECT_EQ(skins, (std::vector<int>{1, 0, 0, 1}));
}

TEST_F(Game, RemoveColorIndTakesTheFirstMatchOnly) {
    auto& game = GameManager::Instance();
    game.m_colorData = {2, 4, 2};
    game.removeColorInd(2);
    // Only the leading 2 goes; removing every match would leave {4}. A colour that is not in the
    // pool, as 1 below, changes nothing.
    EXPECT_EQ(game.m_colorData, (std::vector<int>{4, 2}));
    game.removeColorInd(1);
    EXPECT_EQ(game.m_colorData, (std::vector<int>{4, 2}));
}

// Kind 0 counts in m_tool1Nums and kind 1 in m_tool2Nums. A change that would leave the count
// below 0 or above the int limit returns false and leaves it as it was. Any other kind returns
// true without touching either count.
TEST_F(Game, AddToolsRefusesANegativeCountAndIgnoresOtherKinds) {
    auto& game = GameManager::Instance();
    auto& user = *game.m_UserInfo;
    user.m_tool1Nums = 1;
    EXPECT_TRUE(game.AddTools(0, -1));
    EXPECT_EQ(user.m_tool1Nums, 0);
    EXPECT_FALSE(game.AddTools(0, -1));
    EXPECT_EQ(user.m_tool1Nums, 0);
    EXPECT_TRUE(game.AddTools(1, 3));
    EXPECT_EQ(user.m_tool2Nums, 3);
    EXPECT_TRUE(game.AddTools(5, -1));
    EXPECT_EQ(user.m_tool1Nums, 0);
    EXPECT_EQ(user.m_tool2Nums, 3);
    // One below the limit, so the first add just fits and the second would overflow a signed int,
    // which is undefined behaviour.
    user.m_tool2Nums = INT_MAX - 1;
    EXPECT_TRUE(game.AddTools(1, 1)) << "up to the int limit";
    EXPECT_EQ(user.m_tool2Nums, INT_MAX);
    EXPECT_FALSE(game.AddTools(1, 1));
    EXPECT_EQ(user.m_tool2Nums, INT_MAX);
    // Booster changes wait for the next save.
    EXPECT_FALSE(Prefs().HasKey("SaveData"));
}

TEST(UserInfoCheck, WidensShortSkinFlags) {
    struct Case {
        std::vector<int> stored, repaired;
    };
    // Missing flags are filled with 0 up to four. Only an empty list is also given the first skin;
    // a stored {0} keeps its 0. A list longer than four is left whole.
    const Case cases[] = {
        {{1, 0}, {1, 0, 0, 0}},
        {{}, {1, 0, 0, 0}},
        {{0}, {0, 0, 0, 0}},
        {{0, 1, 0, 1}, {0, 1, 0, 1}},
        {{1, 1, 0, 1, 0}, {1, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        UserInfo user;
        user.m_skinInfos = c.stored;
        user.check();
        EXPECT_EQ(user.m_skinInfos, c.repaired);
    }
}

// A stored record is outside input: every number comes back in a range the game can play and
// count on from, and each repair is logged with the field, the value, the range and the repair.
TEST(UserInfoCheck, KeepsStoredNumbersInPlayableRanges) {
    constexpr int kMax = 1'000'000;  // the documented cap, written out
    struct Case {
        const char* name;
        // A pointer to member lets one table and one loop serve fields that differ only in their
        // range.
        int UserInfo::*field;
        int stored, repaired;
        const char* logged;  // the error line, or none
    };
    // Numbers past a limit go to the nearer end of their range, but a bad skin index goes back to
    // 0 from either side: 4 becomes 0, not 3.
    const Case cases[] = {
        {"level 1", &UserInfo::m_missInd, 1, 1, nullptr},
        {"level 0", &UserInfo::m_missInd, 0, 1,
         "stored m_missInd 0 is outside 1..1000000; 1 is used"},
        {"level below 0", &UserInfo::m_missInd, INT_MIN, 1,
         "stored m_missInd -2147483648 is outside 1..1000000; 1 is used"},
        {"level at the top", &UserInfo::m_missInd, kMax, kMax, nullptr},
        {"level past the top", &UserInfo::m_missInd, kMax + 1, kMax,
         "stored m_missInd 1000001 is outside 1..1000000; 1000000 is used"},
        {"level at the int limit", &UserInfo::m_missInd, INT_MAX, kMax,
         "stored m_missInd 2147483647 is outside 1..1000000; 1000000 is used"},
        {"no bombs", &UserInfo::m_tool1Nums, 0, 0, nullptr},
        {"bombs below 0", &UserInfo::m_tool1Nums, -1, 0,
         "stored m_tool1Nums -1 is outside 0..1000000; 0 is used"},
        {"bombs at the top", &UserInfo::m_tool1Nums, kMax, kMax, nullptr},
        {"bombs past the top", &UserInfo::m_tool1Nums, kMax + 1, kMax,
         "stored m_tool1Nums 1000001 is outside 0..1000000; 1000000 is used"},
        {"colour balls below 0", &UserInfo::m_tool2Nums, -1, 0,
         "stored m_tool2Nums -1 is outside 0..1000000; 0 is used"},
        {"colour balls past the top", &UserInfo::m_tool2Nums, kMax + 1, kMax,
         "stored m_tool2Nums 1000001 is outside 0..1000000; 1000000 is used"},
        {"best score 0", &UserInfo::m_hightSrc, 0, 0, nullptr},
        {"best score below 0", &UserInfo::m_hightSrc, -1, 0,
         "stored m_hightSrc -1 is outside 0..1000000; 0 is used"},
        {"best score past the top", &UserInfo::m_hightSrc, INT_MAX, kMax,
         "stored m_hightSrc 2147483647 is outside 0..1000000; 1000000 is used"},
        {"first skin", &UserInfo::m_skinInd, 0, 0, nullptr},
        {"last skin", &UserInfo::m_skinInd, 3, 3, nullptr},
        {"skin past the last", &UserInfo::m_skinInd, 4, 0,
         "stored m_skinInd 4 is outside 0..3; 0 is used"},
        {"skin below 0", &UserInfo::m_skinInd, -1, 0,
         "stored m_skinInd -1 is outside 0..3; 0 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case leaves one field at most out of range, so the log must hold
        // exactly that field's line, or none.
        UserInfo user;
        user.*c.field = c.stored;
        platform::LogCapture log;
        user.check();
        EXPECT_EQ(user.*c.field, c.repaired);
        EXPECT_EQ(log.Texts(platform::LogLevel::Error),
                  c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
    }
}

TEST_F(Game, LoadingRepairsTheStoredRecord) {
    // A short list and a null one end the same: [1,0] is padded with zeros, and null comes out
    // like an empty list, with the first skin owned.
    for (const char* flags : {"[1,0]", "null"}) {
        SCOPED_TRACE(flags);
        Prefs().SetString(
            "SaveData", std::string(R"({"UserData":{"m_missInd":9,"m_skinInfos":)") + flags + "}}");
        // The text is put in the prefs first, then the managers are dropped, so that the next
        // Instance() reads it.
        DeposeManagers();
        auto& user = *GameManager::Instance().m_UserInfo;
        EXPECT_EQ(user.m_missInd, 9);
        EXPECT_EQ(user.m_skinInfos, (std::vector<int>{1, 0, 0, 0}));
        // A null list does not make the record unreadable, so no copy is set aside and the level
        // beside it survives.
        EXPECT_FALSE(Prefs().HasKey("SaveData.unreadable"));
    }
}

TEST_F(Game, TheRecordIsSharedWithTheSaveStoreAndOutlivesADepose) {
    auto& game = GameManager::Instance();
    game.m_UserInfo->m_missInd = 12;
    game.unlockSkin(7);  // ignored: there is no skin 7
    // Pausing saves the record. It is read back from the prefs as text, so the check does not lean
    // on the object in memory.
    game.OnPause();
    SaveDataManager::Data stored;
    ASSERT_TRUE(platform::ReadJsonRecord(Prefs().GetString("SaveData", ""), stored).Ok());
    EXPECT_EQ(stored.UserData.m_missInd, 12);

    std::shared_ptr<UserInfo> held = game.m_UserInfo;
    // The record is held by shared pointers, so dropping the save store does not free it. The
    // write through `held` shows up in the game's pointer because both name one object.
    SaveDataManager::Depose();
    held->m_hightSrc = 40;  // still a live object
    EXPECT_EQ(game.m_UserInfo->m_hightSrc, 40);
}

TEST_F(Game, TheAdBridgeVibratesByThePlayersSetting) {
    auto bridge = std::make_unique<RecordingPluginBridge>();
    // Taken before the move: AndroidControl owns the bridge from then on, and the reference holds
    // only until the Depose below.
    RecordingPluginBridge& plugin = *bridge;
    AndroidControl::Instance().SetBridge(std::move(bridge));
    auto& user = *GameManager::Instance().m_UserInfo;
    for (bool on : {false, true}) {
        user.YaoState = on;
        AndroidControl::Instance().PlayShock(50);
    }
    EXPECT_EQ(plugin.Calls().size(), 1u) << "only with the setting on";
    AndroidControl::Depose();
    // The hook would outlive this test, so it is emptied along with the bridge.
    ServicesHooks::Installed().vibrationOn = {};
}

TEST_F(Game, InitGameHandsTheDrawnLevelToTheScreenHook) {
    auto& game = GameManager::Instance();
    game.m_UserInfo->m_missInd = 16;
    game.initGame();  // no screen: the level is set up all the same
    EXPECT_EQ(game.m_colorData.size(), 4u);

    std::vector<std::size_t> poolSizes;
    // The hook notes the pool's size at the moment it is called. Had it run before the new draw,
    // the first entry would be the 4 left from level 16 rather than 2.
    RulesHooks::Installed().initGameView = [&] { poolSizes.push_back(game.m_colorData.size()); };
    game.m_UserInfo->m_missInd = 1;
    game.initGame();
    game.initGame();
    EXPECT_EQ(poolSizes, (std::vector<std::size_t>{2, 2}));

    // The test layout plays the test row's four colours on any level.
    AppConst::m_isTest = true;
    // The record still says level 1, whose own pool has two colours, so the four can only come
    // from the test row.
    game.initGame();
    AppConst::m_isTest = false;
    ASSERT_EQ(poolSizes.size(), 3u);
    EXPECT_EQ(poolSizes.back(), 4u);
}

TEST_F(Game, StartAndReviveSetTheirFlagsAndTheReviveReachesTheScreen) {
    auto& game = GameManager::Instance();
    game.m_UserInfo->m_missInd = 51;
    // Leftovers from an earlier level, none equal to its starting value, so that each reset by
    // initGame can be seen.
    game.m_roundInd = 3;
    game.m_roundMax = 1;
    game.m_ballNum = 9;
    game.m_test = 20;
    game.initGame();
    EXPECT_EQ(std::tuple(game.m_roundInd, game.m_roundMax, game.m_ballNum, game.m_test),
              std::tuple(0, 6, 0, 0))
        << "a level starts at round 0 of 6, with no balls and no test-layout cells drawn";
    game.startGame();
    // The balls come with startGame, not with initGame, which left them at 0. Level 51 is past the
    // table and gets 34.
    EXPECT_EQ(game.m_ballNum, 34);
    EXPECT_FALSE(game.m_isSave);
    std::vector<bool> revived;  // m_isSave as the screen's hook found it
    // Copies the flag during the call, which proves that reStartGame sets it before it calls the
    // screen. Checking it afterwards could not show the order.
    RulesHooks::Installed().saveGame = [&] { revived.push_back(game.m_isSave); };
    game.reStartGame();
    EXPECT_TRUE(game.m_isSave);
    EXPECT_EQ(revived, std::vector<bool>{true}) << "the screen gives the balls once, flagged";
    // The next level clears the flag, so one revive does not carry over.
    game.initGame();
    EXPECT_FALSE(game.m_isSave);
}
