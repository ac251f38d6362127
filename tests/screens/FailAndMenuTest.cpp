// The fail screen's two phases, revive and the way back to the menu; the menu's settings, shop and
// Back key; a stored skin index that is no skin.
#include "MenuGameFixture.h"

#include "engine/audio/AudioManager.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UiRect.h"
#include "services/RecordingPluginBridge.h"

#include <algorithm>
#include <functional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds to the menu fixture a reading of the fail panel's buttons, a bridge whose ads stay pending,
// and a stored record with the sound off.
class FailAndMenu : public MenuGameTest {
protected:
    bool Shown(const platform::Ref<platform::GameObject>& part) {
        // A missing reference counts as not shown, and so does a part that is active itself under
        // a hidden parent.
        return part && part->ActiveInHierarchy();
    }
    // Revive, no thanks, reward, close, retry: which of the five buttons show.
    std::vector<bool> FailButtons() {
        // Two patterns recur in the tests: only the first true is a fresh revive offer, and the
        // last three true is the choice that follows it.
        FailView& fail = FailPanel();
        return {Shown(fail.m_saveBtn), Shown(fail.m_noBtn), Shown(fail.m_rwBtn),
                Shown(fail.m_closeBtn), Shown(fail.m_retryBtn)};
    }
    // The plug-in answers only when told to.
    RecordingPluginBridge& AnswerLater() {
        auto bridge = std::make_unique<RecordingPluginBridge>();
        // The reference is taken before the pointer is moved away. Moving hands over ownership
        // without moving the object, so the reference holds until another bridge is set.
        RecordingPluginBridge& later = *bridge;
        AndroidControl::Instance().SetBridge(std::move(bridge));
        return later;
    }
    void StoreSoundOff() {
        UserInfo user;
        // A record with step 1 is one whose drag hints were already shown. It has to be stored
        // before Launch to be the one the game starts from.
        user.m_stepInd = 1;
        user.SoundState = false;
        StoreRecord(user);
    }
};

TEST_F(FailAndMenu, TheReviveOfferRunsFiveSecondsWithNoThanksFromTwo) {
    Launch();
    Play();
    Lose();
    EXPECT_THAT(FailButtons(), ElementsAre(true, false, false, false, false));
    EXPECT_NEAR(FailPanel().m_sp->GetFillAmount(), 1.0f, 0.01f);
    // The steps land on both sides of each change: 1.9 and 2.1 s around the appearance of "no
    // thanks", then 4.9 and 5.1 s around the end of the offer.
    Run(1.9f);
    EXPECT_THAT(FailButtons(), ElementsAre(true, false, false, false, false));
    Run(0.2f);
    EXPECT_THAT(FailButtons(), ElementsAre(true, true, false, false, false));
    EXPECT_GT(FailPanel().m_sp->GetFillAmount(), 0.0f);
    Run(2.8f);
    EXPECT_THAT(FailButtons(), ElementsAre(true, true, false, false, false));
    Run(0.2f);
    EXPECT_THAT(FailButtons(), ElementsAre(false, false, true, true, true));
    EXPECT_FLOAT_EQ(FailPanel().m_sp->GetFillAmount(), 0.0f);
    FailPanel().showView();
    EXPECT_THAT(FailButtons(), ElementsAre(true, false, false, false, false))
        << "a new offer starts afresh";
}

TEST_F(FailAndMenu, NoThanksSwitchesToTheChoiceAtOnceAndTheTimerIsDone) {
    Launch();
    Play();
    Lose();
    Run(3.0f);
    Tap(tap::kFailNo);
    EXPECT_THAT(FailButtons(), ElementsAre(false, false, true, true, true));
    // The tap has to cancel the delayed call too, since one left pending would still fire when the
    // five seconds are up.
    EXPECT_FALSE(FailPanel().IsInvoking("closeNo"));
}

TEST_F(FailAndMenu, AReviveGivesFiveBallsAndPlayGoesOnEvenWhenTheAdEndsAfterTheSwitch) {
    // The ad ends one second after the press. Pressed at 1.0 it ends at 2.0, with the offer still
    // open; pressed at 4.9 it ends at 5.9, when the panel has already switched to the choice. Both
    // must revive.
    for (float pressAt : {1.0f, 4.9f}) {
        SCOPED_TRACE(pressAt);
        Launch();
        Play();
        Lose();
        RecordingPluginBridge& later = AnswerLater();
        Run(pressAt);
        Tap(tap::kFailSave);
        EXPECT_EQ(later.Calls().back().method, "showRwAd");
        Run(1.0f);  // the offer runs out meanwhile for the late press
        // The reward is given here and not at the tap, because this bridge leaves the ad
        // unanswered until the test completes it.
        AndroidControl::Instance().CompleteCallback();
        EXPECT_FALSE(FailPanel().GetGameObject().ActiveSelf());
        EXPECT_FALSE(screen->m_isEnd);
        EXPECT_EQ(Game().m_ballNum, 4) << "5 given, one loaded";
        EXPECT_EQ(std::get<std::string>(later.Calls().back().args[0]), "复活");
        // Takes down the scene and the managers and sets them up again, so that the second pass
        // launches from the start. The reference named later must not be used once the bridge is
        // replaced. The first-launch flag is static and outlives the scene, so it is put back by
        // hand.
        platform::SceneLoading::Reset();
        DeposeManagers();
        AndroidControl::Instance().SetBridge(std::make_unique<OffDeviceBridge>());
        UseGameResources();
        InstallGameScreenHooks();
        MainMenuView::m_isFirst = true;
    }
}

TEST_F(FailAndMenu, AClosedOrFailedReviveAdLeavesThePanelAsItWas) {
    Launch();
    Play();
    Lose();
    AnswerLater();
    Tap(tap::kFailSave);
    // Both unhappy endings are sent after the one tap, and no time runs in between, so the panel
    // must still be in its first phase with only the revive button.
    AndroidControl::Instance().CloseCallback();
    AndroidControl::Instance().ErrorCallback();
    EXPECT_TRUE(FailPanel().GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->m_isEnd);
    EXPECT_THAT(FailButtons(), ElementsAre(true, false, false, false, false));
}

TEST_F(FailAndMenu,
       ClosingLeadsToTheMenuWithInterstitialsOnClosesTwoThreeAndFiveButNoneOfTheMenus) {
    Launch();
    std::vector<int> interstitialCloses;
    for (int close = 1; close <= 5; ++close) {
        Play();
        Lose();
        // Just past the five seconds of the offer, since the close button shows only in the choice
        // phase.
        Run(5.05f);
        // The count is taken afresh in each round, so an interstitial is credited to the close
        // that caused it.
        size_t before = Sent("showIntAd").size();
        Tap(tap::kFailClose);
        EXPECT_TRUE(screen->GetGameObject().ActiveSelf()) << "0.1 s later";
        Run(0.1f);
        EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
        EXPECT_TRUE(menu->GetGameObject().ActiveSelf());
        if (Sent("showIntAd").size() > before) interstitialCloses.push_back(close);
    }
    EXPECT_THAT(interstitialCloses, ElementsAre(2, 3, 5));
    // The argument tells the two kinds apart: "4" comes with closing the fail screen, while a
    // return by the back button sends "2".
    EXPECT_THAT(Sent("showIntAd"), testing::Each(std::string("4")));
    std::vector<std::string> events = Sent("UseTools");
    EXPECT_EQ(std::count(events.begin(), events.end(), "主页插屏"), 0);
    // The menu's own counter goes up on these returns as well, although its interstitial must stay
    // away.
    EXPECT_EQ(menu->m_adInd, 5) << "every return counts";
}

TEST_F(FailAndMenu, TheCountersOfThePresentColoursShowThroughoutTheFailScreen) {
    Launch();
    Play();
    std::vector<int> present;
    // The colours of a level are drawn, so the test reads which ones have a target and does not
    // assume their indices.
    for (int i = 0; i < MainGameView::kColours; ++i)
        if (screen->m_aniNumMax[i] > 0) present.push_back(i);
    ASSERT_EQ(present.size(), 2u) << "level 1 has two colours";
    for (int k = 0; k < 12; ++k)
        screen->breakTrap(present[0]);
    // 63 breaks against a target of 60 must read 60/60, so the shown count is capped, while the 12
    // breaks of the other colour read 12/60.
    for (int k = 0; k < 63; ++k)  // past the target, as cells falling late would
        screen->breakTrap(present[1]);
    Lose();
    FailView& fail = FailPanel();
    ASSERT_EQ(fail.m_counters.size(), 6u);
    auto counters = [&] {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < fail.m_counters.size(); ++i) {
            if (!fail.m_counters[i]->GetGameObject().ActiveInHierarchy()) continue;
            const platform::Text& text = *fail.m_counterTxts[i];
            shown.push_back(std::to_string(i) + " at " +
                            std::to_string(int(fail.m_counters[i]->LocalPosition().x)) + ": " +
                            text.m_text + (text.m_color.g > 0.5f ? " reached" : ""));
        }
        return shown;
    };
    // Two counters stand 100 apart and centred on zero, hence -50 and 50, in the order of their
    // colour indices.
    auto expected = ElementsAre(std::to_string(present[0]) + " at -50: 12/60",
                                std::to_string(present[1]) + " at 50: 60/60 reached");
    EXPECT_THAT(counters(), expected);
    EXPECT_EQ(fail.m_counterTxts[present[0]]->m_color, glm::vec4(0.25f, 0.2f, 0.32f, 1.0f));
    EXPECT_EQ(fail.m_counterTxts[present[1]]->m_color, glm::vec4(0.2f, 0.62f, 0.2f, 1.0f));
    Run(5.05f);  // the choice phase
    EXPECT_THAT(counters(), expected);
}

TEST_F(FailAndMenu, TheFailCountersOfFourColoursFromTheFirstStandCentredInARow) {
    UserInfo returning;
    returning.m_missInd = 16;  // four colours
    returning.m_stepInd = 1;
    StoreRecord(returning);
    // Fixes the draw of colours so that the first colour is among them. The assertion after Play
    // guards this: with another draw the indices expected at the end would not hold.
    platform::Random::Seed(1);
    Launch();
    Play();
    ASSERT_GT(screen->m_aniNumMax[0], 0) << "the first colour is one of them";
    Lose();
    FailView& fail = FailPanel();
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < fail.m_counters.size(); ++i)
        if (fail.m_counters[i]->GetGameObject().ActiveInHierarchy())
            shown.push_back(std::to_string(i) + " at " +
                            std::to_string(int(fail.m_counters[i]->LocalPosition().x)) + ": " +
                            fail.m_counterTxts[i]->m_text);
    // Four counters at the same spacing of 100, centred on zero, span -150 to 150.
    EXPECT_THAT(
        shown, ElementsAre("0 at -150: 0/60", "1 at -50: 0/60", "2 at 50: 0/60", "3 at 150: 0/60"));
}

TEST_F(FailAndMenu, EveryPanelPopsInFromASpeckOverThreeTenthsOverreachingALittle) {
    Launch();
    struct Case {
        const char* panel;
        std::function<void()> show;
        platform::GameObject* body;
    };
    // The bodies are looked up when the table is built, so Launch has to come first. The show
    // functions run only inside the loop, one panel at a time.
    const Case cases[] = {
        {"fail", [&] { FailPanel().showView(); }, FailPanel().m_obj.Get()},
        {"win", [&] { WinPanel().showEf(); }, WinPanel().m_obj.Get()},
        {"shop", [&] { menu->m_ShopView->showView(); }, menu->m_ShopView->m_obj.Get()},
        {"rating", [&] { menu->m_skipView->showView(); }, menu->m_skipView->m_obj.Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        ASSERT_NE(c.body, nullptr);
        c.show();
        EXPECT_FLOAT_EQ(c.body->GetTransform().LocalScale().x, 0.01f);
        // The largest scale is gathered over all frames because the overshoot is gone by the end:
        // the last frame is back at exactly 1 and would look the same without it.
        float largest = 0;
        for (int frame = 0; frame < 30; ++frame) {  // 0.3 s
            Run(0.01f);
            largest = std::max(largest, c.body->GetTransform().LocalScale().x);
        }
        EXPECT_GT(largest, 1.05f);
        EXPECT_FLOAT_EQ(c.body->GetTransform().LocalScale().x, 1.0f);
    }
}

TEST_F(FailAndMenu, RetryPlaysTheSameLevelAgainAtOnceWithAFreshBallCount) {
    UserInfo returning;
    returning.m_stepInd = 1;
    returning.m_missInd = 3;
    StoreRecord(returning);
    Launch();
    Play();
    // Kept from before the first shot, as the yardstick for the count after the retry.
    std::string fullCount = TextOf(screen->m_ballNumTxt);
    for (int shot = 0; shot < 3; ++shot) {
        GameTest::Tap(kSky);
        Run(0.4f);
    }
    // Proves that the shots changed the count; otherwise finding the full count after the retry
    // would show nothing.
    ASSERT_NE(TextOf(screen->m_ballNumTxt), fullCount);
    // Finds a colour with a target and breaks one cell of it, so that the counters too have
    // something to lose in the retry. The loop relies on the level having at least one such
    // colour.
    int colour = 0;
    while (screen->m_aniNumMax[colour] == 0)
        ++colour;
    screen->breakTrap(colour);
    Lose();
    Run(5.05f);
    size_t adsBefore = Sent("showIntAd").size();
    Tap(tap::kFailRetry);
    EXPECT_FALSE(FailPanel().GetGameObject().ActiveSelf());
    Run(0.6f);
    EXPECT_TRUE(screen->m_isStartGame);
    EXPECT_FALSE(screen->m_isEnd);
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(screen->m_nowLvTxt), "3");
    EXPECT_EQ(TextOf(screen->m_ballNumTxt), fullCount);
    EXPECT_EQ(screen->m_aniNum, (std::array<int, 6>{}));
    // The level number is neither raised nor reset by losing and retrying.
    EXPECT_EQ(Stored().m_missInd, 3);
    EXPECT_EQ(Sent("showIntAd").size(), adsBefore) << "no interstitial on the way";
    EXPECT_EQ(FailPanel().m_adInd, 0) << "a retry is not a close";
    Run(5.0f);  // nothing of the offer comes back
    EXPECT_FALSE(FailPanel().GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->GetGameObject().ActiveSelf());

    // Retry in the tenth of a second a close waits: the level is played, not left.
    Lose();
    Run(5.05f);
    Tap(tap::kFailClose);
    Tap(tap::kFailRetry);
    // Well beyond the 0.1 s that a close waits, so a close still pending would have brought up the
    // menu by now.
    Run(0.6f);
    EXPECT_TRUE(screen->GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->m_isStartGame && !screen->m_isEnd);
}

TEST_F(FailAndMenu, TheFailRewardAddsTheDrawnBoosterAndGoesBackToTheMenu) {
    Launch();
    Play();
    Lose();
    Run(5.05f);
    // The booster is drawn, so the test reads which one came up and derives the icon and the
    // counter from it: 0 goes with the first tool and anything else with the second.
    int kind = FailPanel().m_ind;
    int before = kind == 0 ? User().m_tool1Nums : User().m_tool2Nums;
    EXPECT_EQ(FailPanel().m_rwIcon->m_sprite.path,
              kind == 0 ? "Texture/Ui/Game/boom_ball" : "Texture/Ui/Game/Color_ball");
    Tap(tap::kFailReward);
    // The booster is there right after the tap, with no callback sent by the test, because the
    // bridge in place here answers the ad at once.
    EXPECT_EQ(kind == 0 ? User().m_tool1Nums : User().m_tool2Nums, before + 1);
    EXPECT_THAT(Sent("showRwAd"), ElementsAre("3"));
    EXPECT_THAT(Sent("UseTools"), testing::Contains("失败奖励"));
    // Leaving for the menu takes the same short wait as the close button.
    Run(0.1f);
    EXPECT_TRUE(menu->GetGameObject().ActiveSelf());
}

TEST_F(FailAndMenu, EverySecondReturnByTheBackButtonShowsTheMenuInterstitial) {
    Launch();
    std::vector<int> shown;
    for (int back = 1; back <= 4; ++back) {
        Play();
        // Counted per return, so that the list names the returns that showed an interstitial: the
        // second and the fourth of four.
        size_t before = Sent("showIntAd").size();
        screen->clickBack();
        if (Sent("showIntAd").size() > before) shown.push_back(back);
        EXPECT_TRUE(menu->GetGameObject().ActiveSelf());
        // Gives the top buttons time to slide back in before they are checked and before the next
        // round presses play.
        Run(0.6f);
        EXPECT_FLOAT_EQ(menu->m_sysBtn->LocalPosition().y, 560) << "the top buttons slid back";
    }
    EXPECT_THAT(shown, ElementsAre(2, 4));
    EXPECT_THAT(Sent("showIntAd"), testing::Each(std::string("2")));
}

TEST_F(FailAndMenu, WithSoundSavedOffNothingPlaysUntilTheSoundButtonStartsTheMusic) {
    StoreSoundOff();
    Launch();
    EXPECT_TRUE(Engine::AudioManager::m_isStop);
    // With the sound off the music is not even created, which is more than being silent.
    EXPECT_FALSE(Engine::AudioManager::m_bgmAudio);
    Tap(tap::kSettings);
    EXPECT_TRUE(Active("Canvas/MenuBar/sysBtnBg/soundBtn/soundOffBtn"));
    EXPECT_FALSE(Active("Canvas/MenuBar/sysBtnBg/sharkBtn/sharkOffBtn"));
    Tap(tap::kSound);
    // An assertion and not an expectation, since the next line reads through the reference.
    ASSERT_TRUE(Engine::AudioManager::m_bgmAudio);
    EXPECT_EQ(Engine::AudioManager::m_bgmAudio->Name(), "bgm");
    EXPECT_FALSE(Active("Canvas/MenuBar/sysBtnBg/soundBtn/soundOffBtn"));
    EXPECT_TRUE(Stored().SoundState);
    Tap(tap::kSound);
    // Either no music object or a stopped one will do; what counts is that nothing plays and that
    // the choice is saved.
    EXPECT_FALSE(Engine::AudioManager::m_bgmAudio && Engine::AudioManager::m_bgmAudio->IsPlaying());
    EXPECT_FALSE(Stored().SoundState);
    // Vibration has its own saved switch, so its off mark is checked apart from the one for sound.
    Tap(tap::kVibration);
    EXPECT_FALSE(Stored().YaoState);
    EXPECT_TRUE(Active("Canvas/MenuBar/sysBtnBg/sharkBtn/sharkOffBtn"));
    Tap(tap::kSettings);
    EXPECT_FALSE(Active("Canvas/MenuBar/sysBtnBg"));
}

TEST_F(FailAndMenu, TheBestScoreFitsOnOneLineUpToSevenDigits) {
    UserInfo best;
    best.m_stepInd = 1;
    best.m_hightSrc = 1234;
    StoreRecord(best);
    Launch();
    ASSERT_TRUE(menu->m_txt);
    const platform::Text& label = *menu->m_txt;
    EXPECT_EQ(label.m_text, "Highest Score: 1234");
    float width = label.GetGameObject().GetComponent<platform::UiRect>()->m_size.x;
    // Two seven-digit scores are tried because digits may differ in width, so the largest number
    // need not be the widest text.
    for (const char* shown : {"Highest Score: 0", "Highest Score: 1234", "Highest Score: 9999999",
                              "Highest Score: 8888888"}) {
        platform::TextBlock block;
        // Uses the label's own font size, wrapping and width, so the result follows the prefab.
        // The width is checked besides the line count, since a single line could still stick out
        // of the label.
        platform::LayOutText(shown, label.m_fontSize, label.m_wrap, width, block);
        EXPECT_EQ(block.lines.size(), 1u) << shown;
        EXPECT_LE(block.size.x, width) << shown;
    }
}

TEST_F(FailAndMenu, TheShopUnlocksWithAnAdAndSelectsWhatIsOwned) {
    UserInfo user;
    user.m_stepInd = 1;
    // One entry for each shop slot, where 1 marks a skin as owned: only the first is owned at the
    // start.
    user.m_skinInfos = {1, 0, 0, 0};
    StoreRecord(user);
    Launch();
    Tap(tap::kSkies);
    Run(0.3f);
    ShopView& shop =
        *platform::SceneLoading::Active()->Find("Canvas/ShopView")->GetComponent<ShopView>();
    EXPECT_TRUE(Shown(shop.m_useing1));
    EXPECT_TRUE(Shown(shop.m_lockBg2) && Shown(shop.m_lockBg3) && Shown(shop.m_lockBg4));
    EXPECT_EQ(TextOf(shop.m_text3), "Lv 10 Unlock");
    Script("frame 0 drag 200 40 -200 40 0.2");  // to the second slot
    Run(0.6f);
    Tap(tap::kSlotButton);
    EXPECT_THAT(Sent("showRwAd"), ElementsAre("3"));
    // The ad unlocks the second slot and saves it, but does not select it; selecting takes another
    // tap once the slot is owned.
    EXPECT_EQ(Stored().m_skinInfos, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_TRUE(Shown(shop.m_lockBg2)) << "redrawn on the next open";
    Tap(tap::kShopBack);
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());
    Tap(tap::kSkies);
    Run(0.3f);
    EXPECT_TRUE(Shown(shop.m_slting2));
    Tap(tap::kSlotButton);  // the pager is still on the second slot
    EXPECT_EQ(User().m_skinInd, 1);
    EXPECT_EQ(Sky(), "skybox/green");
    EXPECT_TRUE(Shown(shop.m_useing2));
    EXPECT_FALSE(Shown(shop.m_useing1));
}

TEST_F(FailAndMenu, TheBackKeyGoesToThePlugInAndClosesAnOpenShop) {
    Launch();
    Tap(tap::kSkies);
    // One press has to do both things: close the shop and reach the plug-in with an empty
    // argument.
    Script("frame 0 back");
    Run(0.03f);
    EXPECT_FALSE(Active("Canvas/ShopView"));
    EXPECT_THAT(Sent("doback"), ElementsAre(""));
}

TEST_F(FailAndMenu, AStoredSkinIndexThatIsNoSkinKeepsTheSkyAndTheShopShowsSkinZero) {
    // The shop has four skins, 0 to 3. So 4 is the first index past the end, -1 lies before the
    // start, and 1 << 30 is far outside.
    for (int stored : {4, -1, 1 << 30}) {
        SCOPED_TRACE(stored);
        UserInfo user;
        user.m_stepInd = 1;
        user.m_skinInd = stored;
        StoreRecord(user);
        // Static, so the launch of the previous pass has changed it for this one; it must be set
        // before Launch.
        MainMenuView::m_isFirst = true;
        Launch();
        EXPECT_THAT(Sky(), testing::AnyOf("", "skybox/def")) << "no sky past the table";
        Tap(tap::kSkies);
        Run(0.3f);  // popped in
        ShopView& shop =
            *platform::SceneLoading::Active()->Find("Canvas/ShopView")->GetComponent<ShopView>();
        EXPECT_TRUE(Shown(shop.m_useing1));
        EXPECT_TRUE(Shown(shop.m_slting2) && Shown(shop.m_slting3) && Shown(shop.m_slting4));
        Tap(tap::kShopBack);
        // A level is also played and won with the odd index in the record, so the way through the
        // win screen is covered too.
        Play();
        Win();
        // The same rebuilding as in the revive test, so that each index meets a fresh scene and
        // new managers.
        platform::SceneLoading::Reset();
        DeposeManagers();
        AndroidControl::Instance().SetBridge(std::make_unique<OffDeviceBridge>());
        UseGameResources();
        InstallGameScreenHooks();
    }
}

}  // namespace
