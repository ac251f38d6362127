/*
 * Drives TimerManager from a fake clock, so no test waits for real time. A timer does nothing
 * between polls: each test moves the clock, calls Update and then checks which callbacks ran or
 * what GetElapsedTime reports. Due times are compared in whole seconds, and a countdown fires only
 * once the due second has fully passed.
 */
#include "services/TimerManager.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TimerManagerTest : public testing::Test {
protected:
    // The first test steps up to the last millisecond of the due second; from a mid-second start
    // the same steps would cross into the next one.
    testing_support::FakeClock clock{1'700'000'000'000};  // on a whole second
};

TEST_F(TimerManagerTest, CountdownFiresAtTheFirstPollPastTheDueSecond) {
    TimerManager timer(3, true, {std::string("arg")});
    std::vector<std::string> calls;
    timer.OnFinished = [&] { calls.push_back("finished"); };
    timer.onTimerOver = [&](const std::vector<std::any>& args) {
        calls.push_back("over " + std::any_cast<std::string>(args.at(0)));
    };
    timer.Start();
    clock.Advance(3000);  // the due second itself
    timer.Update();
    // 3000 + 999 = 3999 ms is still second 3, the due one; one more millisecond begins second 4
    // and fires.
    clock.Advance(999);
    timer.Update();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(timer.IsTimeFinished());  // the running flag
    clock.Advance(1);
    timer.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"finished", "over arg"}));
    EXPECT_FALSE(timer.IsTimeFinished());
    // Firing cleared the running flag, so later polls stay silent.
    clock.Advance(5000);
    timer.Update();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimerManagerTest, StoppedOrNotStartedCountdownNeverFires) {
    TimerManager timer(1, true);
    int fired = 0;
    timer.OnFinished = [&] { ++fired; };
    clock.Advance(5000);
    timer.Update();
    timer.Start();
    timer.Stop();
    timer.Update();
    EXPECT_EQ(fired, 0);
    // The clock has not moved since Start at 5 s, so this firing shows that the 1 s countdown runs
    // from construction and that neither Start nor Continue counts it anew.
    timer.Continue();
    timer.Update();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, CountdownElapsedTimeIsTheTimeLeftAtTheLastPoll) {
    TimerManager timer(10, true);
    timer.Start();
    clock.Advance(4000);
    EXPECT_EQ(timer.GetElapsedTime(), 10);  // not polled yet
    timer.Update();
    // 10 - 4 = 6, worked out by the poll; Stop then sets it to 0.
    EXPECT_EQ(timer.GetElapsedTime(), 6);
    timer.Stop();
    EXPECT_EQ(timer.GetElapsedTime(), 0);
}

TEST_F(TimerManagerTest, RestartAndResetTriggerTimeCountFromNow) {
    TimerManager timer(2, true);
    int fired = 0;
    timer.OnFinished = [&] { ++fired; };
    clock.Advance(10'000);
    timer.ResetTriggerTime(5);  // also starts
    // Reset at 10 s for 5 s makes second 15 the due one, so the poll at 15 s is silent and the one
    // at 16 s fires.
    clock.Advance(5000);
    timer.Update();
    EXPECT_EQ(fired, 0);
    clock.Advance(1000);
    timer.Update();
    EXPECT_EQ(fired, 1);
    timer.Restart();
    EXPECT_TRUE(timer.IsTimeFinished());
    clock.Advance(6000);
    timer.Update();
    EXPECT_EQ(fired, 2);
}

TEST_F(TimerManagerTest, CountUpElapsedTimeAddsTheOffsetToTheTimeSinceCreation) {
    TimerManager timer(5, false);
    timer.Start();
    clock.Advance(7000);
    timer.Update();  // a count-up timer's poll changes nothing
    // 5 given to the constructor + 7 s passed = 12.
    EXPECT_EQ(timer.GetElapsedTime(), 12);
}

}  // namespace
