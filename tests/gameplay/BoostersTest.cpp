// The bomb and the colour ball, from stock and through a rewarded ad off the device.
#include "GameFixture.h"

using Boosters = GameTest;

// Plays level 1 through taps and timed frames, then checks the user's stock, the loaded ball, the
// buttons on screen and the calls recorded by the fake plug-in. A test that needs stock stores a
// user record before PlayLevel. A tap is always followed by Run, since its effect is read only
// after frames have passed. In the per-button arrays index 0 is the bomb and index 1 the colour
// ball.
TEST_F(Boosters, AnOwnedBombIsSpentAndMakesTheLoadedBallABombBall) {
    UserInfo returning;
    returning.m_tool1Nums = 2;
    StoreRecord(returning);
    PlayLevel(1);
    EXPECT_EQ(TextOf(screen->m_toolNumtxt[0]), "2");
    EXPECT_TRUE(Shown(screen->m_toolNumbg[0]));
    EXPECT_FALSE(Shown(screen->m_adLogo[0]));
    Tap(kBomb);
    Run(0.05f);
    EXPECT_EQ(User().m_tool1Nums, 1);
    EXPECT_TRUE(Loaded()->m_isBump);
    EXPECT_EQ(Loaded()->m_MeshRenderer->m_texture, "Texture/Ui/Game/bump");
    // Compares the complete call list, so a second report of the same use would fail too.
    EXPECT_EQ(plugin->CallsOf("UseTools"), (std::vector<PluginArgs>{{std::string("炸弹免费")}}));
    EXPECT_EQ(TextOf(screen->m_toolNumtxt[0]), "2") << "refreshed only by the next poll answer";
    EXPECT_TRUE(plugin->CallsOf("showRwAd").empty());
}

TEST_F(Boosters, WithoutStockTheButtonsWaitForAnAdAndTheAdGrantsTheBooster) {
    PlayLevel(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(screen->m_btnTool[i]->m_interactable) << i;
        EXPECT_FALSE(Shown(screen->m_adLogo[i]));
        EXPECT_FALSE(Shown(screen->m_toolNumbg[i]));
    }
    // Nothing pressable: a tap spends nothing and asks for no ad.
    Tap(kBomb);
    Run(0.05f);
    EXPECT_FALSE(Loaded()->m_isBump);
    EXPECT_TRUE(plugin->CallsOf("showRwAd").empty());

    // The poll asks every 6 s; the plug-in's ready answer makes both buttons pressable.
    EXPECT_FALSE(plugin->CallsOf("isCatchAd").empty());
    // Called directly in place of the plug-in's answer; one call enables both buttons.
    AndroidControl::Instance().ReadyCallback();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(screen->m_btnTool[i]->m_interactable) << i;
        EXPECT_TRUE(Shown(screen->m_adLogo[i]));
    }
    Tap(kBomb);
    Run(0.05f);
    EXPECT_EQ(plugin->CallsOf("showRwAd"), (std::vector<PluginArgs>{{std::string("3")}}));
    EXPECT_TRUE(Loaded()->m_isBump) << "off the device the ad counts as watched";
    // The booster from an ad is applied at once and does not pass through the stock, which stays
    // at 0.
    EXPECT_EQ(User().m_tool1Nums, 0);
    Tap(kColourBall);
    Run(0.05f);
    EXPECT_TRUE(screen->m_isConShoot);
    EXPECT_TRUE(Loaded()->m_isColor);
    EXPECT_EQ(plugin->CallsOf("UseTools"),
              (std::vector<PluginArgs>{{std::string("炸弹激励")}, {std::string("彩球激励")}}));
}

TEST_F(Boosters, TheColourBallPeriodLastsFiveSecondsFromTheLastUseAndCostsNoBalls) {
    UserInfo returning;
    returning.m_tool2Nums = 2;
    StoreRecord(returning);
    PlayLevel(1);
    // Taken before the booster is used, as the baseline for both the free shots and the paid one
    // at the end.
    int balls = Game().m_ballNum;
    Tap(kColourBall);
    Run(0.05f);
    EXPECT_EQ(User().m_tool2Nums, 1);
    EXPECT_TRUE(Loaded()->m_isColor);
    EXPECT_EQ(Loaded()->m_MeshRenderer->m_texture, "Texture/Ui/Game/color");
    EXPECT_TRUE(Shown(screen->m_rEndImg));
    EXPECT_EQ(TextOf(screen->m_rEndTImeTxt), "5.0s");
    Run(2.45f);  // 2.5 s into the period, the ring linear
    EXPECT_EQ(TextOf(screen->m_rEndTImeTxt), "2.5s");

    // Shots in the period cost nothing; every ball loaded is a colour ball.
    for (int shot = 0; shot < 2; ++shot) {
        Tap(kSky);
        Run(0.4f);
        EXPECT_EQ(Game().m_ballNum, balls);
        EXPECT_EQ(TextOf(screen->m_ballNumTxt), std::to_string(balls));
        EXPECT_TRUE(Loaded()->m_isColor);
    }

    // A second use restarts the 5 s.
    Tap(kColourBall);
    // The first period is already 0.05 + 2.45 + 2 * 0.4 = 3.3 s old at the second tap. Without a
    // restart it would end 1.7 s later, so still running after 4.9 s proves the restart; 4.9 +
    // 0.15 = 5.05 s is just past the new end.
    Run(4.9f);
    EXPECT_TRUE(screen->m_isConShoot);
    Run(0.15f);
    EXPECT_FALSE(screen->m_isConShoot);
    EXPECT_FALSE(Shown(screen->m_rEndImg));
    Tap(kSky);
    Run(0.4f);
    EXPECT_EQ(Game().m_ballNum, balls - 1);
}

TEST_F(Boosters, APressWithNoBallLoadedSpendsNothing) {
    // Both boosters are in stock, so an empty stock cannot be the reason why nothing is spent.
    UserInfo returning;
    returning.m_tool1Nums = 1;
    returning.m_tool2Nums = 1;
    StoreRecord(returning);
    PlayLevel(1);
    // Zero is included, so there is one tap more than the counter shows: a count of 3 gives 4
    // taps. The assertions below make sure that no ball is left before the boosters are pressed.
    for (int left = Game().m_ballNum; left >= 0; --left) {
        Tap(kSky);
        Run(0.35f);
    }
    ASSERT_TRUE(Shown(screen->m_timeBg));
    ASSERT_FALSE(screen->m_ballNow);
    Tap(kBomb);
    Run(0.05f);
    Tap(kColourBall);
    Run(0.05f);
    EXPECT_EQ(User().m_tool1Nums, 1);
    EXPECT_EQ(User().m_tool2Nums, 1);
    EXPECT_FALSE(screen->m_isConShoot);
    EXPECT_TRUE(plugin->CallsOf("UseTools").empty());
}

TEST_F(Boosters, TheAdPollAsksASecondAfterTheScreenShowsThenEverySixSecondsUntilItLeaves) {
    StartLevel(1);
    // Counts all polls so far; the checks compare against a baseline, so the calls made at the
    // start of play do not matter.
    auto asked = [&] { return plugin->CallsOf("isCatchAd").size(); };
    const size_t atStart = asked();
    EXPECT_GE(atStart, 1u) << "the start of play asks once";
    // The runs stop just short of each poll and then step over it: 0.97 s and 1.03 s around the
    // first, 6.94 s and 7.00 s around the second, which is due six seconds later.
    Run(0.97f);
    EXPECT_EQ(asked(), atStart);
    Run(0.06f);
    EXPECT_EQ(asked(), atStart + 1);
    Run(5.91f);
    EXPECT_EQ(asked(), atStart + 1);
    Run(0.06f);
    EXPECT_EQ(asked(), atStart + 2);
    Script("at 0 back");
    Run(0.05f);
    ASSERT_FALSE(screen->GetGameObject().ActiveSelf());
    const size_t left = asked();
    // Longer than two poll intervals of 6 s, so a poll still running would show up whatever its
    // phase when the screen left.
    Run(13.0f);
    EXPECT_EQ(asked(), left) << "no poll while the screen is away";
}
