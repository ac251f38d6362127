// The game's log: three levels on spdlog, and a capture sink that tests read exact lines from.
#pragma once

#include <spdlog/fmt/fmt.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    // Writes text without formatting, for messages built at run time. Every line, formatted or
    // not, is written Escaped.
    static void Write(LogLevel level, std::string_view text);
    // text with control characters (C0, DEL and C1) spelled out as \n, \t, \x1b, \u009b, so
    // that one log line stays one line and cannot send terminal control codes.
    static std::string Escaped(std::string_view text);

    // The least level written, by spdlog's names: trace, debug, info, warn, error, off. False
    // (and nothing changed) for another name.
    static bool SetLevel(std::string_view name);
    // The level from SPDLOG_LEVEL, read by spdlog's own loader ("warn", or "critter-tower=off").
    static void LoadLevelFromEnvironment();

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// Records every line logged while it lives (and still prints them). Not thread-safe to read while
// other threads log; tests read after the work is done.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(LogLevel level, std::string_view text) const;
    // Lines of one level only, texts alone.
    std::vector<std::string> Texts(LogLevel level) const;

private:
    struct Sink;
    std::shared_ptr<Sink> m_sink;
};

}  // namespace platform
