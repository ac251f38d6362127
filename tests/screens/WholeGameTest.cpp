// The whole loop as a player meets it, headless from start-up: menu, level, win and next level
// or reward, fail and revive or back to the menu, the settings, the shop and the skins.
#include "MenuGameFixture.h"

#include "engine/audio/AudioController.h"
#include "engine/audio/AudioManager.h"
#include "platform/tween/Tweens.h"
#include "services/RecordingPluginBridge.h"
#include "support/NamedCases.h"

namespace {

using testsupport::PrintTo;

using testing::ElementsAre;
using testing::IsEmpty;

class WholeGame : public MenuGameTest {};

TEST_F(WholeGame, FirstLaunchShowsTheMenuOverTheFirstLevelAndSavesTheFullDefaultRecord) {
    Launch();
    EXPECT_TRUE(menu->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
    EXPECT_GT(screen->m_trapBg->ChildCount(), 0) << "the first tower stands behind the menu";
    EXPECT_EQ(TextOf(menu->m_txt), "Highest Score: 0");
    EXPECT_EQ(Sky(), "skybox/def");
    EXPECT_FALSE(menu->m_skipBtn->GetGameObject().ActiveSelf()) << "the menu shows no skip button";
    EXPECT_TRUE(Active("Canvas/PublicView")) << "the top bar over the menu";
    UserInfo expected;
    expected.m_stepInd = 1;
    // Comparing the two as written JSON covers the saved fields in one check, so a field that
    // starts with another value shows up here too. m_stepInd is the one value that differs from a
    // default UserInfo.
    EXPECT_EQ(platform::WriteJsonRecord(Stored()), platform::WriteJsonRecord(expected));
    ASSERT_TRUE(Engine::AudioManager::m_bgmAudio);
    EXPECT_THAT(Engine::AudioManager::m_bgmAudio->Name(), testing::MatchesRegex("bgm[123]"));
    EXPECT_TRUE(Engine::AudioManager::m_bgmAudio->IsPlaying());
}

TEST_F(WholeGame, PlayStartsTheLevelAndSlidesTheTopButtonsAndCloudsAway) {
    Launch();
    // Starting places are read before the tap, as the expected ends are offsets from them. The
    // shop button is measured against sysY because both buttons share one height.
    float sysY = menu->m_sysBtn->LocalPosition().y, skipY = menu->m_skipBtn->LocalPosition().y;
    float cloudX = menu->m_cloud1->LocalPosition().x;
    Tap(tap::kPlay);
    Run(0.2f);  // on their way for half a second
    // 0.2 s into the half-second slide both must be strictly between the start and end of the 150
    // units, which rules out a jump as well as no movement.
    for (float y : {menu->m_sysBtn->LocalPosition().y, menu->m_shopBtn->LocalPosition().y})
        EXPECT_TRUE(y > sysY + 1 && y < sysY + 149) << y;
    EXPECT_GT(menu->m_skipBtn->LocalPosition().y, skipY + 1);
    EXPECT_LT(menu->m_skipBtn->LocalPosition().y, skipY + 249);
    Run(0.4f);
    ASSERT_TRUE(screen->m_isStartGame);
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(menu->m_sysBtn->LocalPosition().y, sysY + 150);
    EXPECT_FLOAT_EQ(menu->m_shopBtn->LocalPosition().y, sysY + 150);
    EXPECT_FLOAT_EQ(menu->m_skipBtn->LocalPosition().y, skipY + 250);
    // The clouds take longer than the buttons: still switched on 0.6 s after the tap, and 100 to
    // the left and off at 1.05 s.
    EXPECT_TRUE(menu->m_cloud1->GetGameObject().ActiveSelf());
    Run(0.45f);
    EXPECT_FLOAT_EQ(menu->m_cloud1->LocalPosition().x, cloudX - 100);
    EXPECT_FALSE(menu->m_cloud1->GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu->m_cloud2->GetGameObject().ActiveSelf());
}

TEST_F(WholeGame, MenuButtonsClickAndAWinPlaysItsOwnSound) {
    Launch();
    // Counts the players now sounding a click. Empty entries in the list are skipped by the first
    // test; each match adds 1.
    auto clicks = [] {
        int playing = 0;
        for (const auto& sound : Engine::AudioController::Instance().PlayerList())
            playing += sound && sound->Name() == "click" && sound->IsPlaying();
        return playing;
    };
    Tap(tap::kSettings);
    EXPECT_THAT(Sounds(), testing::Contains("click")) << "the settings button";
    Tap(tap::kSettings);
    EXPECT_EQ(clicks(), 2) << "a click does not cut the one before short";
    Run(0.2f);  // the settings clicks are over
    EXPECT_EQ(clicks(), 0) << "each once, not looping";
    Tap(tap::kSettings);
    Tap(tap::kPlay);
    EXPECT_EQ(clicks(), 2) << "the play button's beside the settings button's";
    Run(0.6f);
    EXPECT_EQ(clicks(), 0);
    ASSERT_TRUE(screen->m_isStartGame);
    Win();
    EXPECT_THAT(Sounds(), testing::Contains("win"));
    EXPECT_THAT(Sounds(), testing::Not(testing::Contains("lose")));
}

TEST_F(WholeGame, ALossPlaysItsOwnSound) {
    Launch();
    Play();
    Lose();
    EXPECT_THAT(Sounds(), testing::Contains("lose"));
    EXPECT_THAT(Sounds(), testing::Not(testing::Contains("win")));
}

TEST_F(WholeGame, WinThenNextPlaysTheNextLevelWithInterstitialsOnTwoOfEveryThreePresses) {
    Launch();
    Play();
    std::vector<int> interstitialPresses;
    for (int press = 1; press <= 6; ++press) {
        // Counted before the win, so an ad shown at the win or at the press is put down to this
        // round.
        size_t before = Sent("showIntAd").size();
        Win();
        EXPECT_EQ(TextOf(WinPanel().m_txt), "Highest Score: " + std::to_string(User().m_hightSrc));
        Run(1.0f);  // the buttons are blocked for a second
        Tap(tap::kWinNext);
        EXPECT_FALSE(WinPanel().GetGameObject().ActiveSelf());
        Run(0.6f);
        EXPECT_EQ(User().m_missInd, press + 1);
        EXPECT_EQ(TextOf(screen->m_nowLvTxt), std::to_string(press + 1));
        EXPECT_TRUE(screen->m_isStartGame) << "the next level plays at once";
        EXPECT_FALSE(screen->m_isEnd);
        if (Sent("showIntAd").size() > before) interstitialPresses.push_back(press);
    }
    // Six presses make two rounds of three, with no ad on the first of each: 1 and 4 stay free.
    // The four ads must match the four usage events counted below.
    EXPECT_THAT(interstitialPresses, ElementsAre(2, 3, 5, 6));
    EXPECT_THAT(Sent("showIntAd"), testing::Each(std::string("4")));
    std::vector<std::string> events = Sent("UseTools");
    EXPECT_EQ(std::count(events.begin(), events.end(), "胜利插屏"), 4);
    EXPECT_THAT(Sent("SetUserLv"), ElementsAre("2", "3", "4", "5", "6", "7"));
    EXPECT_EQ(Stored().m_missInd, 7);
}

TEST_F(WholeGame, LevelOneShotToAWinFromTheMenuAndNextPlaysLevelTwo) {
    UserInfo returning;
    returning.m_stepInd = 1;
    returning.m_tool1Nums = 9;
    // The record has to be stored before Launch, which reads it. Nine bombs are the budget for the
    // loop below.
    StoreRecord(returning);
    Launch();
    Play();
    Run(0.5f);  // the booster buttons have slid in
    // Bombs at the tower's middle, as a player in a hurry would.
    for (int shot = 0; shot < 9 && !screen->m_isEnd; ++shot) {
        GameTest::Tap(kBomb);
        Run(0.03f);
        // Without a bomb loaded the tap below would shoot an ordinary ball and the count of nine
        // would mean nothing, so the test stops here.
        ASSERT_TRUE(Loaded() && Loaded()->m_isBump) << shot;
        Tap({0, 0});
        RunUntil([&] { return screen->m_isEnd; }, 2.0f);
    }
    ASSERT_TRUE(screen->m_isEnd) << "nine bombs did not win level 1";
    // The level moves on in the saved record at the win itself, before Next is pressed.
    EXPECT_EQ(Stored().m_missInd, 2);
    Run(kWinScreenAt + 1.0f);  // the win screen, past its buttons' first second
    ASSERT_TRUE(WinPanel().GetGameObject().ActiveSelf());
    Tap(tap::kWinNext);
    Run(0.6f);
    EXPECT_EQ(TextOf(screen->m_nowLvTxt), "2");
    EXPECT_TRUE(screen->m_isStartGame);
    EXPECT_FALSE(screen->m_isEnd);
    // Level 2 starts with its own 20 balls, and the m_aniNum entries must be back at 0 after the
    // winning burst.
    EXPECT_EQ(TextOf(screen->m_ballNumTxt), "20");
    for (int i = 0; i < MainGameView::kColours; ++i)
        EXPECT_EQ(screen->m_aniNum[i], 0) << i;
}

TEST_F(WholeGame, TheWinScreenShowsTheBestScoreTheWinningBurstReaches) {
    Launch();
    Play();
    // A burst of 60 points pays out over 3 s: the win screen comes while it still runs.
    for (int i = 0; i < 60; ++i)
        screen->addScore(1);
    Win();
    EXPECT_EQ(Stored().m_hightSrc, 1) << "the score when the win was seen, as before";
    // Guards the test itself: with the payout already finished at the win there would be nothing
    // left for the win screen to follow.
    ASSERT_LT(screen->m_scoreVal, 60);
    Run(1.0f);
    EXPECT_EQ(TextOf(screen->m_missscoreTxt), "60");
    EXPECT_EQ(TextOf(WinPanel().m_txt), "Highest Score: 60");
    EXPECT_EQ(Stored().m_hightSrc, 60);

    // The other side: a win with its points all in shows them at once, and keeps them.
    Tap(tap::kWinNext);
    Run(0.6f);
    screen->addScore(1);
    Win();
    EXPECT_EQ(Stored().m_hightSrc, 61);
    EXPECT_EQ(TextOf(WinPanel().m_txt), "Highest Score: 61");
    Run(2.0f);
    EXPECT_EQ(TextOf(WinPanel().m_txt), "Highest Score: 61");
}

TEST_F(WholeGame, WinButtonsDoNothingForTheFirstSecond) {
    Launch();
    Play();
    Win();
    // 0.9 s and the later 0.1 s add up to the full second, so the same tap on Next does nothing
    // first and then works.
    Run(0.9f);
    Tap(tap::kWinNext);
    Tap(tap::kWinReward);
    EXPECT_TRUE(WinPanel().GetGameObject().ActiveSelf());
    EXPECT_THAT(Sent("showRwAd"), IsEmpty());
    Run(0.1f);
    Tap(tap::kWinNext);
    EXPECT_FALSE(WinPanel().GetGameObject().ActiveSelf());
}

TEST_F(WholeGame, TheWinRewardAddsTheDrawnBoosterAndGoesOn) {
    Launch();
    Play();
    // The booster is drawn by the game, so each round reads m_ind and checks the matching icon and
    // count instead of expecting a fixed kind.
    for (int round = 0; round < 4; ++round) {
        Win();
        int kind = WinPanel().m_ind;
        int before = kind == 0 ? User().m_tool1Nums : User().m_tool2Nums;
        EXPECT_EQ(WinPanel().m_rwIcon->m_sprite.path,
                  kind == 0 ? "Texture/Ui/Game/boom_ball" : "Texture/Ui/Game/Color_ball");
        Run(1.0f);
        Tap(tap::kWinReward);
        EXPECT_EQ(kind == 0 ? User().m_tool1Nums : User().m_tool2Nums, before + 1);
        EXPECT_FALSE(WinPanel().GetGameObject().ActiveSelf());
        // Read after the reward tap and compared 0.67 s later: going on must not raise the level
        // again, as the win has already done so.
        int level = User().m_missInd;
        Run(0.07f);
        // 0.07 s is inside the 0.1 s wait, so the game screen may be hidden or still ended but not
        // playing.
        EXPECT_FALSE(screen->GetGameObject().ActiveSelf() && !screen->m_isEnd) << "0.1 s later";
        Run(0.6f);
        EXPECT_FALSE(screen->m_isEnd);
        EXPECT_EQ(User().m_missInd, level);
    }
    EXPECT_THAT(Sent("showRwAd"), testing::Each(std::string("3")));
    EXPECT_THAT(Sent("showIntAd"), IsEmpty()) << "the reward shows no interstitial";
    std::vector<std::string> events = Sent("UseTools");
    EXPECT_EQ(std::count(events.begin(), events.end(), "胜利奖励"), 4) << "each reward's event";
}

TEST_F(WholeGame, AClosedOrFailedRewardAdGrantsNothingAndLeavesTheWinScreenOpen) {
    Launch();
    Play();
    Win();
    Run(1.0f);
    // From here the bridge only records, so the ad request stays unanswered until the test gives
    // the closed and failed answers itself.
    auto bridge = std::make_unique<RecordingPluginBridge>();
    RecordingPluginBridge& later = *bridge;
    AndroidControl::Instance().SetBridge(std::move(bridge));
    UserInfo before = User();
    Tap(tap::kWinReward);
    AndroidControl::Instance().CloseCallback();
    AndroidControl::Instance().ErrorCallback();
    Run(0.2f);
    EXPECT_EQ(later.Calls().size(), 1u);
    EXPECT_TRUE(WinPanel().GetGameObject().ActiveSelf());
    EXPECT_EQ(User().m_tool1Nums + User().m_tool2Nums, before.m_tool1Nums + before.m_tool2Nums);
    EXPECT_TRUE(WinPanel().m_rw2Btn->m_interactable);
}

struct SkinCase {
    int stored;  // the level before the win
    // the skin in use after the win
    int skinInd;
    std::vector<int> owned;
    // whether the unlock banner slides in and the sky changes
    bool banner;
    std::string name;
};

class SkinUnlocks : public MenuGameTest, public testing::WithParamInterface<SkinCase> {};

// The win raises the level by one before the unlock is decided, so a stored 9 is judged as 10 and
// a stored 19 as 20. Levels 20 and 40 add a skin to the owned list but leave skin 0 in use,
// without a banner.
TEST_P(SkinUnlocks, ComeAtLevelsTenTwentyAndFortyAndAreSavedAtOnce) {
    const SkinCase& c = GetParam();
    UserInfo user;
    user.m_missInd = c.stored;
    user.m_stepInd = 1;
    user.m_skinInfos = {1, 0, 0, 0};
    StoreRecord(user);
    Launch();
    Play();
    Win();
    EXPECT_EQ(User().m_skinInd, c.skinInd);
    EXPECT_EQ(User().m_skinInfos, c.owned);
    EXPECT_EQ(Stored().m_skinInfos, c.owned) << "a quit during the next level keeps the skin";
    EXPECT_EQ(Stored().m_skinInd, c.skinInd);
    EXPECT_EQ(Sky(), c.banner ? "skybox/green" : "skybox/def");
    Run(0.5f);
    // -8 is the banner's place in view and -413 its place when it is away.
    EXPECT_EQ(menu->m_unlockBg->LocalPosition().x, c.banner ? -8.0f : -413.0f);
    if (c.banner) {
        EXPECT_EQ(TextOf(menu->m_unlockTxt), "Unlock New Skin\n(2 / 4)");
        EXPECT_EQ(menu->m_unlockSp->m_sprite.path, "Texture/Ui/scene/sence3");
    }
    Run(0.6f);
    Tap(tap::kWinNext);
    Frame();
    EXPECT_EQ(Active("Canvas/SkipView"), c.stored == 9) << "the rating dialog at level 10";
}

// Each of the first two thresholds is paired with the level right after it, to show that the
// unlock belongs to one win and is not made up for later: To21 leaves skin 2 locked.
INSTANTIATE_TEST_SUITE_P(WholeGame, SkinUnlocks,
                         testing::Values(SkinCase{9, 1, {1, 1, 0, 0}, true, "To10"},
                                         SkinCase{10, 0, {1, 0, 0, 0}, false, "To11"},
                                         SkinCase{19, 0, {1, 0, 1, 0}, false, "To20"},
                                         SkinCase{20, 0, {1, 0, 0, 0}, false, "To21"},
                                         SkinCase{39, 0, {1, 0, 0, 1}, false, "To40"}),
                         [](const testing::TestParamInfo<SkinCase>& info) {
                             return info.param.name;
                         });

TEST_F(WholeGame, TheBannerLeavesTwoSecondsAfterItArrived) {
    Launch();
    GameManager::Instance().m_UserInfo->m_skinInfos = {1, 1, 0, 0};
    menu->unlockView(1);
    // The banner needs half a second in, stays two and takes half a second out: still in place at
    // 2.5 s, gone at 3.02 s.
    Run(2.5f);
    EXPECT_FLOAT_EQ(menu->m_unlockBg->LocalPosition().x, -8.0f);
    Run(0.52f);
    EXPECT_FLOAT_EQ(menu->m_unlockBg->LocalPosition().x, -413.0f);
}

}  // namespace
