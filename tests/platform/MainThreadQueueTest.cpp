#include "platform/Log.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

using namespace platform;

TEST(MainThreadQueue, PostedCallsRunInOrderAtTheNextFrameAndSurviveAThrow) {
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
    worker.join();
    EXPECT_EQ(ran, "");

    LogCapture log;
    loop.Tick(0.02f);
    EXPECT_EQ(ran, "ab");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "posted call failed: boom"));
    loop.Tick(0.02f);
    EXPECT_EQ(ran, "abc");
}
