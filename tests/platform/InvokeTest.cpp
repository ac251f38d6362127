/*
 * Checks named delayed calls on a component: when they fire, and how cancelling by name or all at
 * once affects those still waiting. The tests schedule lambdas on host with Invoke or
 * InvokeRepeating, advance 0.02 s a frame, and read a counter or the list of names fired. The
 * lambdas capture locals by reference, so they must not run after the test body.
 */
#include "support/RuntimeFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

class DelayedCalls : public RuntimeTest {
protected:
    Component& host = Make("host").AddComponent<Recorder>(&journal, "h");
};

TEST_F(DelayedCalls, DelayZeroRunsInTheNextFrame) {
    int calls = 0;
    host.Invoke("now", 0.0f, [&] { ++calls; });
    EXPECT_TRUE(host.IsInvoking("now"));
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("now"));

    // Asked for during a frame's updates: not in that frame's call phase.
    struct Asker : Component {
        int* calls;
        bool asked = false;
        void Update() override {
            if (asked) return;
            asked = true;
            Invoke("x", 0.0f, [this] { ++*calls; });
        }
    };
    auto& asker = Make("asker").AddComponent<Asker>();
    asker.calls = &calls;
    Frame();
    // Update comes before the call phase in a frame, yet the new call with delay 0 waits for the
    // next frame.
    EXPECT_EQ(calls, 1);
    Frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayedCalls, FireOnScaledTimeAndCancelByName) {
    std::vector<std::string> fired;
    host.Invoke("a", 0.05f, [&] { fired.push_back("a"); });
    host.Invoke("b", 0.05f, [&] { fired.push_back("b"); });
    host.Invoke("b", 0.03f, [&] { fired.push_back("b2"); });
    Frame();
    // One name can stand for several calls, and both "b" calls go. The one due at 0.03 s would
    // have run in the next frame.
    host.CancelInvoke("b");
    EXPECT_FALSE(host.IsInvoking("b"));
    EXPECT_TRUE(host.IsInvoking("a"));
    Frames(3);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(DelayedCalls, CancelReachesCallsLeftAfterOthersOfTheHostRanOrEnded) {
    std::vector<std::string> fired;
    host.Invoke("a", 0.0f, [&] { fired.push_back("a"); });
    host.Invoke("b", 0.1f, [&] { fired.push_back("b"); });
    Frame();  // "a" ran and is gone, "b" is still due
    host.CancelInvoke("b");
    EXPECT_FALSE(host.IsInvoking("b"));
    host.Invoke("c", 0.0f, [&] { fired.push_back("c"); });
    EXPECT_TRUE(host.IsInvoking("c"));
    // Without a name, everything still waiting on the host goes, including "c", which was due in
    // the next frame.
    host.CancelInvoke();
    Frames(10);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(DelayedCalls, RepeatingKeepsPeriodWhileDisabledAndStopsOnCancelAll) {
    int calls = 0;
    host.InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++calls; });
    // Neither disabling the component nor switching off its object holds up its delayed calls,
    // unlike coroutines, which end when their host is switched off.
    host.SetEnabled(false);
    host.GetGameObject().SetActive(false);
    Frames(10);  // 0.2 s
    // Calls are due at 0.1 and 0.2 s, the second exactly at the tenth frame, so a call must also
    // fire when its time is just reached.
    EXPECT_EQ(calls, 2);
    Frames(15);  // 0.5 s
    EXPECT_EQ(calls, 5);
    host.CancelInvoke();
    Frames(10);
    EXPECT_EQ(calls, 5);
}

TEST_F(DelayedCalls, StandStillAtTimeScaleZero) {
    int calls = 0;
    host.Invoke("later", 0.02f, [&] { ++calls; });
    host.Invoke("next", 0.0f, [&] { ++calls; });
    Time::SetTimeScale(0.0f);
    Frames(50);
    // A delay of 0 does not get past a stopped clock either; both calls run in the first frame
    // after the scale is back at 1.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayedCalls, CallMayCancelAndScheduleOthers) {
    std::vector<std::string> fired;
    host.Invoke("first", 0.02f, [&] {
        fired.push_back("first");
        // Both calls are due in the same frame and "first" runs first, so this has to drop a call
        // that is already due. Scheduling from inside a call must work as well while the due calls
        // are being run.
        host.CancelInvoke("second");
        host.Invoke("third", 0.0f, [&] { fired.push_back("third"); });
    });
    host.Invoke("second", 0.02f, [&] { fired.push_back("second"); });
    Frames(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
