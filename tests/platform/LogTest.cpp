/*
 * Checks log lines through LogCapture, which gathers what is logged while it is in scope. The
 * tests cover formatting and levels, the end of a capture, and how control characters are spelled
 * out.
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
    // Write takes finished text, so braces are not read as placeholders.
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
        // Copied out because the capture is gone when the second line is logged.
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
    // Ordinary UTF-8 passes through unchanged. The bytes C2 9B encode the control character U+009B
    // and are spelled out, while C2 A0 is U+00A0, no control character, and stays. A sequence cut
    // short stays as it is.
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
        // Both the formatted and the plain route have to spell the characters out.
        Log::Error("component type \"{}\"", c.text);
        Log::Write(LogLevel::Info, c.text);
        EXPECT_EQ(capture.Texts(LogLevel::Error),
                  std::vector<std::string>{std::string("component type \"") + c.logged + "\""});
        EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{c.logged});
    }
}
