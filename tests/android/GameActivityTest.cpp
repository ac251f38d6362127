// The game's requests through the real JNI bridge into the compiled GameActivity, with a
// recording ad network and phone behind it, and the answers back through the queue.
#include "JniFixture.h"

#include "platform/Log.h"
#include "services/AdControl.h"
#include "services/Hooks.h"

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

using platform::LogLevel;

namespace {

constexpr const char* kActivity = "com/crittertower/game/GameActivity";
// JNI signature of install: an ad network and a phone go in, nothing comes back.
constexpr const char* kInstall =
    "(Lcom/crittertower/game/AdNetwork;Lcom/crittertower/game/Device;)V";

class GameActivityTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        // One recording object plays both the ad network and the phone, so a single Take sees the
        // calls made to either.
        jvm::CallStatic(kActivity, "install", kInstall, plugIn.get(), plugIn.get());
        AndroidControl::Instance().SetBridge(BridgeTo(activity.get()));
        // The hooks are shared by the whole process, so TearDown empties this one again.
        ServicesHooks::Installed().vibrationOn = [] { return true; };
    }
    // The base goes last: it checks the JVM's warnings and resets the runtime while this fixture's
    // members, which the callbacks point into, still exist.
    void TearDown() override {
        ServicesHooks::Installed().vibrationOn = {};
        JniTest::TearDown();
    }

    // The plug-in's calls since the last take, once count of them have come.
    std::string Take(int count) {
        return jvm::CallText(plugIn.get(), "take", "(I)Ljava/lang/String;", jint{count});
    }
    // From now on the plug-in answers method with the Answer of that name.
    void AnswerWith(const char* method, const char* answer) {
        jstring name = jvm::Text(method);
        jstring with = jvm::Text(answer);
        jvm::CallVoid(plugIn.get(), "answer", "(Ljava/lang/String;Ljava/lang/String;)V", name,
                      with);
        // No Java frame ends on this thread to free local references, so they are deleted by hand.
        jvm::Env().DeleteLocalRef(name);
        jvm::Env().DeleteLocalRef(with);
    }

    // A callback that counts its runs under a name and notes whether each ran on this thread.
    AndroidControl::Callback Count(const std::string& name) {
        // The name is copied because the callback runs in a later frame, when the caller's string
        // may be gone. The fixture itself must outlive the callback.
        return [this, name] {
            ++runs[name];
            if (std::this_thread::get_id() != mainThread) ++offMainThread;
        };
    }

    // Global references, valid for the whole test; BridgeTo makes a fresh local one from activity
    // for each call.
    jvm::Global plugIn = jvm::New("com/crittertower/testing/RecordingPlugIn");
    jvm::Global activity = jvm::New(kActivity);
    // Runs by callback name. Reading runs[name] adds a zero entry, so a test that compares the
    // whole map must not read other names first.
    std::map<std::string, int> runs;
    int offMainThread = 0;
    // Taken when the fixture is built, on the thread that later calls Tick.
    std::thread::id mainThread = std::this_thread::get_id();
};

// One request of the game and the line the plug-in records for it, without the line break.
struct Request {
    const char* name;
    std::function<void()> send;
    const char* received;  // what the plug-in got
};

// Every request of the game, as the screens make it.
std::vector<Request> Requests() {
    // The instances are looked up at each send, not when the table is built. The rows capture
    // these two lambdas by value, since they are gone once Requests returns.
    auto ads = [] { return &AdControl::Instance(); };
    auto android = [] { return &AndroidControl::Instance(); };
    // The game's names and the plug-in's differ: CallAndroidFunc("isCatchAd", "") must arrive as
    // checkRewarded, with no argument. The callbacks are left empty because this table covers only
    // the way out; the answers have their own test.
    return {
        {"rewarded", [=] { ads()->ShowRwAd("3", {}, {}, {}); }, "showRewarded 3"},
        {"revive", [=] { ads()->ShowRwAd("5", {}, {}, {}); }, "showRewarded 5"},
        {"interstitial", [=] { ads()->ShowIntAd("4", {}, {}); }, "showInterstitial 4"},
        {"no ads", [=] { ads()->ShowNoAd("noad", {}); }, "removeAds noad"},
        {"purchase", [=] { ads()->BuyItem("skin2", {}); }, "buy skin2"},
        {"ad ready?", [=] { android()->CallAndroidFunc("isCatchAd", "", {}); }, "checkRewarded"},
        {"back", [=] { android()->CallAndroidFunc("doback", "", {}, {}); }, "leave"},
        {"usage", [=] { android()->CallAndroidUseToolsFunc("UseTools", "复活"); },
         "reportUsage 复活"},
        {"level", [=] { android()->CallAndroidUseToolsFunc("SetUserLv", "12"); }, "reportLevel 12"},
        {"rating", [=] { android()->CallAndroidSkipMarketFunc("skipMarket"); }, "openStorePage"},
        {"vibration", [=] { android()->PlayShock(50); }, "vibrate [0, 50] -1"},
    };
}

TEST_F(GameActivityTest, EveryRequestReachesItsPlugInMethodWithItsArguments) {
    platform::LogCapture log;
    for (const Request& request : Requests()) {
        request.send();
        // Take hands over the calls since the last one, so each row is compared with its own call.
        // A surplus call would show up in this row's text or in the next one's.
        EXPECT_EQ(Take(1), std::string(request.received) + "\n") << request.name;
    }
    // The bridge logs a failed call instead of throwing, so the log has to be checked as well.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(GameActivityTest, EachAnswerRunsItsCallbackOnTheMainThreadInALaterFrame) {
    // What the plug-in is told to answer, the request that provokes it, and the name under which
    // the one expected callback counts.
    struct Row {
        const char* method;  // of the plug-in
        const char* answer;
        std::function<void()> request;
        const char* runs;
    };
    // Each callback counts under its own name, so that running the wrong one can be told from
    // running the right one.
    auto rewarded = [this] {
        AdControl::Instance().ShowRwAd("3", Count("complete"), Count("close"), Count("error"));
    };
    auto interstitial = [this] {
        AdControl::Instance().ShowIntAd("4", Count("complete"), Count("error"));
    };
    const std::vector<Row> rows{
        {"showRewarded", "COMPLETE", rewarded, "complete"},
        {"showRewarded", "CLOSE", rewarded, "close"},
        {"showRewarded", "ERROR", rewarded, "error"},
        {"showInterstitial", "COMPLETE", interstitial, "complete"},
        {"showInterstitial", "ERROR", interstitial, "error"},
        {"removeAds", "NO_AD", [this] { AdControl::Instance().ShowNoAd("noad", Count("no ad")); },
         "no ad"},
        {"buy", "BUY_SUCCEEDED",
         [this] { AdControl::Instance().BuyItem("skin2", Count("bought")); }, "bought"},
        {"checkRewarded", "READY",
         [this] { AndroidControl::Instance().CallAndroidFunc("isCatchAd", "", Count("ready")); },
         "ready"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + " " + row.answer);
        runs.clear();
        AnswerWith(row.method, row.answer);
        row.request();
        Take(1);  // the plug-in has answered by now
        // The answer comes from the Java side and waits in a queue; the callbacks run when Tick
        // works through it.
        EXPECT_TRUE(runs.empty()) << "ran before a frame";
        loop.Tick(0.02f);
        // Comparing the whole map also catches a second callback: after COMPLETE it must hold
        // complete once and have no entry for close or error.
        EXPECT_EQ(runs, (std::map<std::string, int>{{row.runs, 1}}));
        loop.Tick(0.02f);
        // A message left in the queue, or a callback not used up, would make this 2 after the
        // second frame.
        EXPECT_EQ(runs[row.runs], 1) << "one answer runs its callback once";
    }
    // Checked once for all rows, as the counter is not cleared between them.
    EXPECT_EQ(offMainThread, 0);
    EXPECT_TRUE(AndroidHelper::m_isNoAd);
}

// No request waits for a skip: the answer reaches the helper, which logs it and runs nothing.
TEST_F(GameActivityTest, ASkipAnswerReachesTheHelperAndRunsNoCallback) {
    AnswerWith("showRewarded", "SKIP");
    AdControl::Instance().ShowRwAd("3", Count("complete"), Count("close"), Count("error"));
    Take(1);
    // Capturing starts after the request has reached the plug-in, so the list below holds the
    // lines of the answering frame and none of the request's own.
    platform::LogCapture log;
    loop.Tick(0.02f);
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"AndroidControl call Fail",
                                        "AndroidHelper: no callback waits for AdSkipCallback"}));
    EXPECT_TRUE(runs.empty());
}

TEST_F(GameActivityTest, AFailingAdNetworkAnswersAnAdRequestWithAnError) {
    jstring method = jvm::Text("showRewarded");
    // From here on the plug-in's showRewarded throws instead of answering.
    jvm::CallVoid(plugIn.get(), "fail", "(Ljava/lang/String;)V", method);
    jvm::Env().DeleteLocalRef(method);

    AdControl::Instance().ShowRwAd("3", Count("complete"), Count("close"), Count("error"));
    // A recorded call would not prove that the error answer is queued yet, so frames run until the
    // callback has counted, for at most ten seconds.
    EXPECT_TRUE(FramesUntil([&] { return runs["error"] == 1; }));
    EXPECT_EQ(Take(1), "showRewarded threw\n");
    AndroidControl::Instance().CallAndroidUseToolsFunc("UseTools", "胜利奖励");
    EXPECT_EQ(Take(1), "reportUsage 胜利奖励\n") << "the plug-in goes on after a failure";
    // The wait above created the error entry; no other entry means that neither complete nor close
    // ran.
    EXPECT_EQ(runs, (std::map<std::string, int>{{"error", 1}}));
}

TEST_F(GameActivityTest, WithNoAdNetworkInstalledEveryAdFails) {
    // The interfaces' NONE, as GameActivity has them before anything is installed.
    auto none = [](const char* type) {
        JNIEnv& env = jvm::Env();
        jclass holder = env.FindClass(type);
        // A failed lookup leaves a Java exception pending, and further JNI calls are not allowed
        // until it is cleared; hence a Check after each lookup.
        jvm::Check(type);
        // NONE has the interface's own type, so its signature is the class name between L and a
        // semicolon, as in Lcom/crittertower/game/Device;
        jfieldID field =
            env.GetStaticFieldID(holder, "NONE", ("L" + std::string(type) + ";").c_str());
        jvm::Check("NONE");
        jvm::Global value(env.GetStaticObjectField(holder, field));
        env.DeleteLocalRef(holder);
        return value;
    };
    jvm::Global ads = none("com/crittertower/game/AdNetwork");
    jvm::Global phone = none("com/crittertower/game/Device");
    // This replaces the recorder that SetUp installed, so there is nothing to Take and the
    // callbacks alone show the outcome.
    jvm::CallStatic(kActivity, "install", kInstall, ads.get(), phone.get());

    AdControl::Instance().ShowRwAd("3", Count("complete"), Count("close"), Count("error"));
    EXPECT_TRUE(FramesUntil([&] { return runs["error"] == 1; }));
    AdControl::Instance().ShowIntAd("4", Count("complete"), Count("error"));
    // The count goes on from the first request: 1 for the rewarded ad, 2 with the interstitial.
    EXPECT_TRUE(FramesUntil([&] { return runs["error"] == 2; }));
    EXPECT_EQ(runs["complete"], 0);
}

TEST_F(GameActivityTest, ARequestWithoutItsMethodIsLoggedAndTheNextOneGoesThrough) {
    struct Row {
        std::function<void()> request;
        const char* logged;
    };
    // The logged text is the method name with the JNI signature built from the arguments: ()V for
    // none, (Ljava/lang/String;)V for one text. Names are case-sensitive, so useTools is not the
    // UseTools that the other tests call.
    const std::vector<Row> rows{
        // GameActivity has no showRwAd(): an empty placement id finds nothing to call.
        {[] { AdControl::Instance().ShowRwAd("", {}, {}, {}); },
         "plug-in has no method showRwAd()V"},
        {[] { AndroidControl::Instance().CallAndroidUseToolsFunc("useTools", "x"); },
         "plug-in has no method useTools(Ljava/lang/String;)V"},
    };
    for (const Row& row : rows) {
        platform::LogCapture log;
        row.request();
        // No waiting is needed, because the lookup fails within the request, on this thread.
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{row.logged});
        // A failed lookup leaves a Java exception pending; this request gets through only if the
        // bridge has cleared it.
        AndroidControl::Instance().CallAndroidUseToolsFunc("SetUserLv", "7");
        EXPECT_EQ(Take(1), "reportLevel 7\n");
    }
}

TEST_F(GameActivityTest, TenThousandRequestsLeaveNoLocalReferences) {
    // A leak of one reference a call would outgrow this frame many times over, and the checker
    // would say so.
    JNIEnv& env = jvm::Env();
    // Room for 16 local references is reserved, far fewer than the calls below would leave behind.
    ASSERT_EQ(env.PushLocalFrame(16), JNI_OK);
    const std::vector<Request> requests = Requests();
    constexpr int kCalls = 10'000;
    // Takes the eleven requests in turn, 909 full rounds and one more, so that each kind of
    // argument is repeated hundreds of times.
    for (int i = 0; i < kCalls; ++i)
        requests[static_cast<std::size_t>(i) % requests.size()].send();
    // Ends the frame before Take, which makes a local reference of its own.
    env.PopLocalFrame(nullptr);
    std::string calls = Take(kCalls);
    // Each recorded call ends in one line break, so the number of breaks is the number of calls
    // that arrived.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), '\n'), kCalls);
    // Reading the warnings here also empties them, so a leak is reported at this line and not by
    // TearDown.
    EXPECT_EQ(jvm::TakeWarnings(), "");
}

}  // namespace
