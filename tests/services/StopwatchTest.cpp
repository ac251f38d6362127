/*
 * Drives a stopwatch with a hand-moved clock through one long run of starts and stops, where each
 * expected value builds on the ones before it.
 */
#include "services/FakeClock.h"
#include "services/Stopwatch.h"

#include <gtest/gtest.h>

namespace {

TEST(Stopwatch, CountsOnlyWhileRunningAndKeepsWhatItCountedWhenStopped) {
    testing_support::FakeClock clock;
    Stopwatch watch;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0u);
    clock.Advance(500);
    watch.Stop();  // never started: stays at 0
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0u);

    watch.Start();
    clock.Advance(250);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 250u);
    watch.Start();  // running already: the start stays where it was
    clock.Advance(50);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 300u);
    watch.Stop();
    clock.Advance(1000);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 300u);
    watch.Stop();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 300u) << "a second stop keeps the count";

    watch.Start();
    clock.Advance(20);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 320u) << "a restart after a stop adds on";

    // Drops the 320 ms counted so far and keeps running, so only the 7 ms after it count. Reset
    // also goes back to 0 but leaves the watch stopped, so the next 7 ms are not counted.
    watch.Restart();
    clock.Advance(7);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 7u);
    watch.Reset();
    clock.Advance(7);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0u);
}

}  // namespace
