/*
 * Exercises the ad and plug-in bridge in both directions. A request made through AdControl or
 * AndroidControl stores its callbacks and calls a named method on the bridge; an answer comes back
 * as a message, waits for a frame and is then passed through the AndroidHelper in the scene to the
 * stored callback. Tests that call Plugin() get a bridge that only records, so they give the
 * answers themselves; without it rewards and purchases are granted at once. Callbacks are counted
 * by name in one map, so a test can see that the right one ran alone.
 */
#include "platform/Log.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "services/AdControl.h"
#include "services/AndroidControl.h"
#include "services/AndroidHelper.h"
#include "services/Hooks.h"
#include "services/RecordingPluginBridge.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

using platform::LogLevel;

namespace {

class AdBridge : public ::testing::Test {
protected:
    void SetUp() override {
        // Reads the vibrate field at each call, so a test changes the setting by assigning the
        // field.
        ServicesHooks::Installed().vibrationOn = [this] { return vibrate; };
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("MainGame"));
        // Answers reach their callbacks through this object's helper; with no AndroidHelper in the
        // scene they are dropped with a warning.
        auto& holder = platform::SceneLoading::Active()->CreateObject({.name = "AndroidHelper"});
        holder.AddComponent<AndroidHelper>();
    }
    void TearDown() override { testing_support::ResetLayerUnderTest(); }
    // Puts the recording plug-in in place; it lives as long as the control.
    RecordingPluginBridge& Plugin() {
        auto bridge = std::make_unique<RecordingPluginBridge>();
        RecordingPluginBridge& plugin = *bridge;
        AndroidControl::Instance().SetBridge(std::move(bridge));
        return plugin;
    }
    // A callback that counts its runs under a name.
    AndroidControl::Callback Count(const std::string& name) {
        return [this, name] { ++runs[name]; };
    }
    // Reading runs with a new name adds an entry of 0, which leaves this sum unchanged, so checks
    // may be made in any order.
    int TotalRuns() const {
        int total = 0;
        for (const auto& [name, count] : runs)
            total += count;
        return total;
    }
    void Answer(const std::string& message) {
        RecordingPluginBridge::Answer(message);
        loop.Tick(0.02f);
    }

    // Declared first, so it is set up before the frame loop and torn down after it.
    testing_support::FreshRuntime runtime;
    platform::FrameLoop loop;
    std::map<std::string, int> runs;
    bool vibrate = true;  // the player's vibration setting
};

using Longs = std::vector<std::int64_t>;

TEST_F(AdBridge, EachRequestCallsItsMethodWithItsArguments) {
    struct Row {
        std::function<void()> request;
        PluginCall expected;
    };
    auto& ads = AdControl::Instance();
    auto& android = AndroidControl::Instance();
    // An empty argument is dropped for UseTools, isCatchAd, doback and showRwAd, which then go out
    // with an empty list, while endMission passes its empty strings on. PlayShock(50) puts the 50
    // second, after a 0, and adds a separate -1.
    const std::vector<Row> rows{
        {[&] { ads.ShowRwAd("3", {}, {}, {}); }, {"showRwAd", {"3"}}},
        {[&] { ads.ShowIntAd("4", {}, {}); }, {"showIntAd", {"4"}}},
        {[&] { ads.ShowNoAd("9", {}); }, {"noAd", {"9"}}},
        {[&] { ads.BuyItem("item1", {}); }, {"buyItem", {"item1"}}},
        {[&] { android.CallAndroidFunc("isCatchAd", "", {}); }, {"isCatchAd", {}}},
        {[&] { android.CallAndroidFunc("doback", "", {}, {}); }, {"doback", {}}},
        {[&] { android.CallAndroidFunc("showRwAd", "", {}, {}, {}); }, {"showRwAd", {}}},
        {[&] { android.CallAndroidUseToolsFunc("UseTools", "复活"); }, {"UseTools", {"复活"}}},
        {[&] { android.CallAndroidUseToolsFunc("SetUserLv", "12"); }, {"SetUserLv", {"12"}}},
        {[&] { android.CallAndroidUseToolsFunc("UseTools", ""); }, {"UseTools", {}}},
        {[&] { android.CallAndroidStartMissionFunc("startMission", "7"); },
         {"startMission", {"7"}}},
        {[&] { android.CallAndroidEndMissionFunc("endMission", "", true, ""); },
         {"endMission", {"", true, ""}}},
        {[&] { android.CallAndroidSkipMarketFunc("skipMarket"); }, {"skipMarket", {}}},
        {[&] { android.PlayShock(50); }, {"StartShock", {Longs{0, 50}, std::int32_t{-1}}}},
    };
    RecordingPluginBridge& plugin = Plugin();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].request();
        ASSERT_EQ(plugin.Calls().size(), i + 1) << rows[i].expected.method;
        EXPECT_EQ(plugin.Calls().back(), rows[i].expected) << "row " << i;
    }
    EXPECT_EQ(TotalRuns(), 0);
}

TEST_F(AdBridge, AnAnswerRunsItsCallbackOnceInALaterFrame) {
    struct Row {
        std::function<void()> request;
        std::string answer;
        std::string runs;
        const char* logged;  // null: no line of its own
    };
    auto& ads = AdControl::Instance();
    auto& android = AndroidControl::Instance();
    const std::vector<Row> rows{
        {[&] { ads.ShowRwAd("3", Count("complete"), Count("close"), Count("fail")); },
         "AdCompleteCallback", "complete", "AndroidControl call succ"},
        {[&] { ads.ShowRwAd("3", Count("complete"), Count("close"), Count("fail")); },
         "AdCloseCallback", "close", nullptr},
        {[&] { ads.ShowRwAd("5", Count("complete"), Count("close"), Count("fail")); },
         "AdErrorCallback", "fail", "AndroidControl call Fail"},
        {[&] { ads.ShowIntAd("4", Count("succ"), Count("fail")); }, "AdCompleteCallback", "succ",
         "AndroidControl call succ"},
        {[&] { ads.ShowNoAd("1", Count("noad")); }, "AdNoAdCallback", "noad", nullptr},
        {[&] { ads.BuyItem("1", Count("buy")); }, "AdBuySucCallback", "buy", nullptr},
        {[&] { android.CallAndroidFunc("isCatchAd", "", Count("ready")); }, "AdReadyCallback",
         "ready", nullptr},
    };
    Plugin();
    for (const Row& row : rows) {
        // Only the counts are cleared; the slots keep callbacks from earlier rows, and the total
        // of 1 below shows that none of those ran as well.
        runs.clear();
        row.request();
        RecordingPluginBridge::Answer(row.answer);
        EXPECT_EQ(TotalRuns(), 0) << row.answer << " ran before a frame";
        // Starts after the answer and before the frame, so the expected line must come from
        // running the answer, not from queuing it.
        platform::LogCapture log;
        loop.Tick(0.02f);
        EXPECT_EQ(runs[row.runs], 1) << row.answer;
        EXPECT_EQ(TotalRuns(), 1) << row.answer;
        if (row.logged) {
            EXPECT_TRUE(log.Contains(LogLevel::Info, row.logged)) << row.answer;
        }
        loop.Tick(0.02f);
        EXPECT_EQ(TotalRuns(), 1) << row.answer << " ran again without a new answer";
    }
    // The AdNoAdCallback row set this static flag, and no later row clears it.
    EXPECT_TRUE(AndroidHelper::m_isNoAd);
}

TEST_F(AdBridge, SlotsKeepTheirCallbacksUntilTheSameSlotIsSetAgain) {
    Plugin();
    auto& ads = AdControl::Instance();
    ads.ShowRwAd("3", Count("reward"), Count("close"), Count("fail"));
    // The two kinds of ad share the complete slot but not the close slot, so empty callbacks here
    // wipe the reward and leave close.
    ads.ShowIntAd("4", {}, {});
    Answer("AdCloseCallback");
    EXPECT_EQ(runs["close"], 1) << "an interstitial leaves the rewarded close callback";
    Answer("AdCloseCallback");
    EXPECT_EQ(runs["close"], 2) << "a repeated answer runs the callback again";
    Answer("AdCompleteCallback");
    EXPECT_EQ(runs["reward"], 0) << "the interstitial replaced the complete callback";

    ads.ShowRwAd("3", {}, {}, Count("fail"));
    // This request has no failure callback of its own and so clears the one just set; the answer
    // still writes its log line.
    AndroidControl::Instance().CallAndroidFunc("isCatchAd", "", Count("ready"));
    platform::LogCapture log;
    Answer("AdErrorCallback");
    EXPECT_EQ(runs["fail"], 0) << "the ready request empties the error slot";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AndroidControl call Fail"));

    // A fresh capture, so the exact list below holds the lines of this one answer.
    platform::LogCapture skip;
    Answer("AdSkipCallback");
    EXPECT_EQ(TotalRuns(), 2);
    // The skip answer writes the failure line too. With a callback in the slot, the second line
    // goes away.
    EXPECT_EQ(skip.Texts(LogLevel::Info),
              std::vector<std::string>({"AndroidControl call Fail",
                                        "AndroidHelper: no callback waits for AdSkipCallback"}));

    // No request fills the skip slot; a caller that sets it hears the answer.
    AndroidControl::Instance().AdSkipCallback = Count("skip");
    platform::LogCapture skipped;
    Answer("AdSkipCallback");
    EXPECT_EQ(runs["skip"], 1);
    EXPECT_EQ(skipped.Texts(LogLevel::Info),
              std::vector<std::string>({"AndroidControl call Fail"}));
}

TEST_F(AdBridge, OffTheDeviceRewardsAndPurchasesHappenAtOnce) {
    struct Row {
        std::function<void()> request;
        std::string runs;  // empty: nothing runs
        bool logsSucc;
    };
    auto& ads = AdControl::Instance();  // with the platform's own bridge
    auto& android = AndroidControl::Instance();
    // doback logs success although it has no callback to run, and a purchase runs its callback
    // without that line, so the two are checked apart.
    const std::vector<Row> rows{
        {[&] { ads.ShowRwAd("3", Count("reward"), Count("close"), Count("fail")); }, "reward",
         true},
        {[&] { ads.ShowIntAd("4", Count("succ"), Count("fail")); }, "succ", true},
        {[&] { android.CallAndroidFunc("doback", "", {}, {}); }, "", true},
        {[&] { ads.ShowNoAd("1", Count("noad")); }, "noad", false},
        {[&] { ads.BuyItem("1", Count("buy")); }, "buy", false},
        {[&] { android.CallAndroidFunc("isCatchAd", "", Count("ready")); }, "", false},
        {[&] { android.CallAndroidUseToolsFunc("UseTools", "复活"); }, "", false},
        {[&] { android.CallAndroidSkipMarketFunc("skipMarket"); }, "", false},
        {[&] { android.PlayShock(100); }, "", false},
    };
    for (const Row& row : rows) {
        runs.clear();
        platform::LogCapture log;
        row.request();
        EXPECT_EQ(TotalRuns(), row.runs.empty() ? 0 : 1) << row.runs;
        if (!row.runs.empty()) {
            EXPECT_EQ(runs[row.runs], 1);
        }
        EXPECT_EQ(log.Contains(LogLevel::Info, "AndroidControl call succ"), row.logsSucc)
            << row.runs;
    }
    EXPECT_FALSE(AndroidHelper::m_isNoAd) << "only the plug-in's answer sets it";
}

TEST_F(AdBridge, PlayShockFollowsTheVibrationSetting) {
    RecordingPluginBridge& plugin = Plugin();
    vibrate = false;
    AndroidControl::Instance().PlayShock(100);
    // An empty function stands for no setting at all, and that counts as vibration off.
    ServicesHooks::Installed().vibrationOn = {};
    AndroidControl::Instance().PlayShock(100);
    EXPECT_TRUE(plugin.Calls().empty()) << "off, or no setting to read";
    ServicesHooks::Installed().vibrationOn = [this] { return vibrate; };
    vibrate = true;
    AndroidControl::Instance().PlayShock(100);
    EXPECT_EQ(plugin.Calls(),
              std::vector<PluginCall>({{"StartShock", {Longs{0, 100}, std::int32_t{-1}}}}));
}

TEST_F(AdBridge, AnswersFromAnotherThreadRunOnTheMainThread) {
    Plugin();
    // A default id belongs to no thread, so it marks that the callback has not run yet.
    std::thread::id ranOn;
    AdControl::Instance().ShowRwAd("3", [&] { ranOn = std::this_thread::get_id(); }, {}, {});
    std::thread plugin([] { RecordingPluginBridge::Answer("AdCompleteCallback"); });
    // The join guarantees that the answer was given before the check; the callback then waits for
    // the frame below.
    plugin.join();
    EXPECT_EQ(ranOn, std::thread::id()) << "nothing runs on the plug-in's thread";
    loop.Tick(0.02f);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AdBridge, UnknownOrUnawaitedAnswersAreLoggedAndIgnored) {
    Plugin();
    AdControl::Instance().ShowRwAd("3", Count("reward"), Count("close"), Count("fail"));
    platform::LogCapture log;
    // Matching is exact in case and length: a lower-case name and a trailing line break are both
    // unknown. The line break is logged as a question mark, which keeps the entry on one line.
    for (const char* message : {"NoSuchMethod", "", "adcompletecallback", "AdCompleteCallback\n"}) {
        Answer(message);
    }
    EXPECT_EQ(TotalRuns(), 0);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>({
                  "AndroidHelper: unknown plug-in message \"NoSuchMethod\" ignored",
                  "AndroidHelper: unknown plug-in message \"\" ignored",
                  "AndroidHelper: unknown plug-in message \"adcompletecallback\" ignored",
                  "AndroidHelper: unknown plug-in message \"AdCompleteCallback?\" ignored",
              }));

    // Outside text is cut to 64 bytes in the log.
    const std::string longest(64, 'x');
    // 64 characters fit and are logged whole; the 65th is cut off and replaced by three dots.
    for (const std::string& message : {longest, longest + "y"})
        Answer(message);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "AndroidHelper: unknown plug-in message \"" + longest + "\" ignored"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AndroidHelper: unknown plug-in message \"" +
                                                    longest + "...\" ignored"));

    Answer("AdReadyCallback");
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "AndroidHelper: no callback waits for AdReadyCallback"));

    // Resetting takes the helper away with the scene. The reward callback is still stored, but
    // with nobody to pass the message on it does not run.
    platform::SceneLoading::Reset();
    Answer("AdCompleteCallback");
    EXPECT_EQ(TotalRuns(), 0);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "plug-in message \"AdCompleteCallback\" dropped: no AndroidHelper in the scene"));
}

TEST_F(AdBridge, TheAdFlagsAreSetUpOnce) {
    auto& ads = AdControl::Instance();
    ads.Init();
    EXPECT_TRUE(ads.getAdIsLoad());
    EXPECT_FALSE(ads.getAdIsShow());
    ads.setAdIsLoad(false);
    ads.setAdIsShow(true);
    // The flags were changed to the opposite of their first values, so a repeated set-up could not
    // go unnoticed.
    ads.Init();
    EXPECT_FALSE(ads.getAdIsLoad()) << "a second Init keeps what the game has set";
    EXPECT_TRUE(ads.getAdIsShow());
    // InitAdSDK, unlike a second Init, sets the load flag to true again.
    ads.InitAdSDK();
    EXPECT_TRUE(ads.getAdIsLoad());
}

}  // namespace
