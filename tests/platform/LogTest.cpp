/*
 * Checks what reaches the log and in what form, using LogCapture to collect the lines written
 * while it is in scope. Lines pass the level filter and have their control characters spelled out
 * before the capture sees them. The level is shared by the whole process, so the test that changes
 * it sets it back at the end.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

using platform::Log;
using platform::LogCapture;
using platform::LogLevel;

TEST(Log, CaptureRecordsExactLinesPerLevel) {
    LogCapture capture;
    Log::Info("scene loaded: {}", "MainGame");
    Log::Warning("two {} three", 2);
    // Write takes finished text, not a format string, so braces need no escaping and cannot fail.
    Log::Write(LogLevel::Error, "text with {braces} kept as is");
    std::vector<platform::LogLine> expected = {
        {LogLevel::Info, "scene loaded: MainGame"},
        {LogLevel::Warning, "two 2 three"},
        {LogLevel::Error, "text with {braces} kept as is"},
    };
    EXPECT_EQ(capture.Lines(), expected);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "two 2 three"));
    // Level and text have to match together; this text was logged, but as a warning.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "two 2 three"));
}

TEST(Log, CaptureSeesNothingAfterItEnds) {
    std::vector<platform::LogLine> seen;
    {
        LogCapture capture;
        Log::Info("inside");
        // Copied out because the capture is gone after the closing brace.
        seen = capture.Lines();
    }
    Log::Info("outside");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "inside");
}

TEST(Log, ControlCharactersFromFilesAreSpelledOut) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Bytes C2 9B are UTF-8 for U+009B, a control character, and get spelled out; C2 A0 is U+00A0,
    // just past that range, and stays. A lone C2 at the end of the text passes through unchanged.
    const Case cases[] = {
        {"plain \xE4\xB8\xAD text ~", "plain \xE4\xB8\xAD text ~"},
        {"line\nbreak\ttab", "line\\nbreak\\ttab"},
        {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
        {"csi \xC2\x9B end \xC2\xA0", "csi \\u009b end \xC2\xA0"},
        {"cut \xC2", "cut \xC2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        LogCapture capture;
        Log::Error("component type \"{}\"", c.text);
        // The same text goes in once as a format argument and once as a whole line, since both
        // ways must escape it.
        Log::Write(LogLevel::Info, c.text);
        EXPECT_EQ(capture.Texts(LogLevel::Error),
                  std::vector<std::string>{std::string("component type \"") + c.logged + "\""});
        EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{c.logged});
    }
}

TEST(Log, TheLevelLetsThroughItsOwnLinesAndThoseAbove) {
    struct Case {
        const char* level;
        bool info, warning, error;
    };
    const Case cases[] = {
        {"trace", true, true, true}, {"debug", true, true, true},   {"info", true, true, true},
        {"warn", false, true, true}, {"error", false, false, true}, {"off", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(Log::SetLevel(c.level));
        LogCapture capture;
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");
        EXPECT_EQ(capture.Contains(LogLevel::Info, "i"), c.info);
        EXPECT_EQ(capture.Contains(LogLevel::Warning, "w"), c.warning);
        EXPECT_EQ(capture.Contains(LogLevel::Error, "e"), c.error);
    }
    // Another name changes nothing.
    for (const char* other : {"loud", "warning", "err", "INFO", ""})
        EXPECT_FALSE(Log::SetLevel(other)) << other;
    // The last row of the table left the level at "off", so an error that still goes unseen proves
    // the refused names did not alter it.
    LogCapture capture;
    Log::Error("still off");
    EXPECT_TRUE(capture.Lines().empty());
    ASSERT_TRUE(Log::SetLevel("info"));
}
