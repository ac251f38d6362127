/*
 * Checks a task queue that runs its actions from Tick, with a fake clock in place of real time.
 * Tick works from the head of the queue and stops at the first task that is not due, so the order
 * of adding matters as well as the due time. A task's start counts from the time of the latest
 * tick, not from the moment it is added. Tasks may be added from several threads.
 */
#include "services/TimeTaskManager.h"

#include "FakeClock.h"
#include "support/FreshRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing::ElementsAre;

// A once task put back in the queue would make Tick spin forever; past this many runs in one test
// the action throws, so such a fault fails at once.
constexpr std::size_t kRunLimit = 10'000;

void CountRun(std::size_t& runs) {
    if (++runs > kRunLimit) throw std::runtime_error("tasks keep running within one tick");
}

class TimeTaskManagerTest : public testing::Test {
protected:
    TimeTaskManagerTest() {
        manager().Tick();  // starts the stopwatch
    }

    static TimeTaskManager& manager() { return TimeTaskManager::Instance(); }
    // The action holds a pointer to the fixture, so it must not run after the test has ended.
    std::function<void()> Record(std::string name) {
        return [this, name] {
            CountRun(count);
            runs.push_back(name);
        };
    }

    testing_support::FreshRuntime runtime;
    testing_support::FakeClock clock;
    std::vector<std::string> runs;
    std::size_t count = 0;
};

TEST_F(TimeTaskManagerTest, OnceTaskRunsAtTheNextTickAndIsDropped) {
    manager().AddTimer(0, 0, Record("once"));
    EXPECT_TRUE(runs.empty());
    manager().Tick();
    clock.Advance(1000);
    manager().Tick();
    EXPECT_THAT(runs, ElementsAre("once"));
}

// The task due at 0 waits for the one due at 500, so nothing runs at 499 and both run at 500 in
// the order they were added.
TEST_F(TimeTaskManagerTest, TaskNotYetDueAtTheHeadHoldsBackDueTasksBehindIt) {
    manager().AddTimer(500, 0, Record("late"));
    manager().AddTimer(0, 0, Record("due"));
    clock.Advance(499);
    manager().Tick();
    EXPECT_TRUE(runs.empty());
    clock.Advance(1);
    manager().Tick();
    EXPECT_THAT(runs, ElementsAre("late", "due"));
}

TEST_F(TimeTaskManagerTest, RepeatingTaskGoesToTheBackAndCatchesUpWithinOneTick) {
    manager().AddTimer(100, 100, Record("repeat"));
    manager().AddTimer(150, 0, Record("once"));
    clock.Advance(100);
    manager().Tick();
    EXPECT_THAT(runs, ElementsAre("repeat"));
    // The once task is the head now; the repeat, due at 200, waits behind it.
    clock.Advance(50);
    manager().Tick();
    EXPECT_THAT(runs, ElementsAre("repeat", "once"));
    // The repeat goes back into the queue with its due time moved on by 100, not counted from now,
    // so missed runs are made up one by one until 500 lies ahead.
    clock.Advance(300);  // tick 450: due at 200, 300, 400
    manager().Tick();
    EXPECT_THAT(runs, ElementsAre("repeat", "once", "repeat", "repeat", "repeat"));
}

TEST_F(TimeTaskManagerTest, AnIntervalAboveZeroRepeatsAndNoneRunsOnce) {
    struct Case {
        int interval;
        std::size_t runsIn5Ms;
    };
    // After 5 ms, an interval of 1 has been due at 0, 1, 2, 3, 4 and 5, which is six runs, and an
    // interval of 2 at 0, 2 and 4. Zero and below mean a single run.
    for (Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 6}, Case{2, 3}}) {
        runs.clear();
        // A new manager drops the repeating task of the case before. Its own first tick must come
        // before the clock moves, as in the fixture.
        TimeTaskManager::Depose();
        manager().Tick();
        manager().AddTimer(0, c.interval, Record("task"));
        clock.Advance(5);
        manager().Tick();
        EXPECT_EQ(runs.size(), c.runsIn5Ms) << "interval " << c.interval;
    }
}

TEST_F(TimeTaskManagerTest, StartIsCountedFromTheCurrentTick) {
    clock.Advance(1000);
    // This tick makes 1000 the current time, so the task added next is due at 1200.
    manager().Tick();
    manager().AddTimer(200, 0, Record("task"));
    clock.Advance(199);
    manager().Tick();
    EXPECT_TRUE(runs.empty());
    clock.Advance(1);
    manager().Tick();
    EXPECT_THAT(runs, ElementsAre("task"));
}

TEST_F(TimeTaskManagerTest, IdsCountUpByOneAndATaskWithoutAnActionRunsAsNothing) {
    std::uint32_t first = manager().AddTimer(0, 0, nullptr);
    EXPECT_EQ(first, 1u) << "a fresh manager counts from 1";
    EXPECT_EQ(manager().AddTimer(0, 0, nullptr), first + 1);
    manager().AddTimer(0, 0, Record("after"));
    manager().Tick();
    EXPECT_THAT(runs, ElementsAre("after"));
}

TEST_F(TimeTaskManagerTest, TasksAddedFromSeveralThreadsAllRunOnceWithDistinctIds) {
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<std::uint32_t>> ids(kThreads);
    std::size_t ran = 0;
    {
        // The threads join when this block closes, so all tasks are queued before the tick below.
        // Each thread writes to its own inner vector, which needs no lock.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kEach; ++i)
                    ids[t].push_back(manager().AddTimer(0, 0, [&ran] { CountRun(ran); }));
            });
    }
    manager().Tick();
    EXPECT_EQ(ran, std::size_t{kThreads * kEach});
    std::vector<std::uint32_t> all;
    for (const auto& some : ids)
        all.insert(all.end(), some.begin(), some.end());
    // Sorting brings equal ids side by side, where adjacent_find would see them.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

}  // namespace
