#include "platform/Log.h"

#include <gtest/gtest.h>

using platform::Log;
using platform::LogCapture;
using platform::LogLevel;

TEST(Log, CaptureRecordsExactLinesPerLevel) {
    LogCapture capture;
    Log::Info("scene loaded: {}", "MainGame");
    Log::Warning("two {} three", 2);
    Log::Write(LogLevel::Error, "text with {braces} kept as is");
    std::vector<platform::LogLine> expected = {
        {LogLevel::Info, "scene loaded: MainGame"},
        {LogLevel::Warning, "two 2 three"},
        {LogLevel::Error, "text with {braces} kept as is"},
    };
    EXPECT_EQ(capture.Lines(), expected);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "two 2 three"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "two 2 three"));
}

TEST(Log, CaptureSeesNothingAfterItEnds) {
    std::vector<platform::LogLine> seen;
    {
        LogCapture capture;
        Log::Info("inside");
        seen = capture.Lines();
    }
    Log::Info("outside");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "inside");
}
