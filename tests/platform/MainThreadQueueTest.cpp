#include "platform/Log.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/run/Threads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace platform;

TEST(MainThreadQueue, PostedCallsRunInOrderAtTheNextFrameAndSurviveAThrow) {
    // The queue is shared by the whole process, so calls left by another test are dropped first.
    MainThreadQueue::Clear();
    FrameLoop loop;
    std::string ran;
    std::thread worker([&] {
        MainThreadQueue::Post([&] { ran += "a"; });
        MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
        MainThreadQueue::Post([&] {
            ran += "b";
            MainThreadQueue::Post([&] { ran += "c"; });  // posted while running: next frame
        });
    });
    // Joining first guarantees that all three calls are queued before the first Tick.
    worker.join();
    EXPECT_EQ(ran, "");

    LogCapture log;
    loop.Tick(0.02f);
    EXPECT_EQ(ran, "ab");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "posted call failed: boom"));
    loop.Tick(0.02f);
    EXPECT_EQ(ran, "abc");
}

// Work handed off the frame loop: a thread of its own where the build has threads, else a later
// frame on the loop's own thread, where a throw is logged and the rest still runs.
TEST(RunDetached, RunsOnAThreadOrOnALaterFrameOfTheLoop) {
    MainThreadQueue::Clear();
    FrameLoop loop;
    LogCapture log;
    const std::thread::id caller = std::this_thread::get_id();
    for (bool threads : {false, true}) {
        SCOPED_TRACE(threads ? "with threads" : "without threads");
        std::promise<std::thread::id> ranOn;
        if (!threads) RunDetached([] { throw std::runtime_error("bust"); }, threads);
        RunDetached([&] { ranOn.set_value(std::this_thread::get_id()); }, threads);
        std::future<std::thread::id> where = ranOn.get_future();
        if (!threads) {
            EXPECT_EQ(where.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
                << "not during the call";
            loop.Tick(0.02f);
            EXPECT_EQ(log.Texts(LogLevel::Error),
                      std::vector<std::string>{"work handed off the frame loop failed: bust"});
        }
        ASSERT_EQ(where.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(where.get() == caller, !threads);
    }
}
