/*
 * Sends each message through one process-wide spdlog logger that prints to stderr. Log::Write
 * escapes the text and converts the level; the logger drops a line below its own level and passes
 * the others to the console sink and to the sink of each living LogCapture. Captures therefore see
 * escaped text, and miss whatever SetLevel or SPDLOG_LEVEL has silenced.
 */
#include "platform/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace platform {
namespace {

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("critter-tower", console);
        made->set_pattern("%^[%l]%$ %v");
        made->set_level(spdlog::level::info);
        // Registered, so that spdlog's environment loader finds it by name.
        spdlog::register_logger(made);
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            break;
    }
    return spdlog::level::err;
}

// Narrows spdlog's levels to three: trace and debug come back as Info, critical as Error.
LogLevel FromSpd(spdlog::level::level_enum level) {
    if (level == spdlog::level::warn) return LogLevel::Warning;
    if (level >= spdlog::level::err) return LogLevel::Error;
    return LogLevel::Info;
}

// True at the first byte of a C1 control in UTF-8, which is 0xC2 followed by 0x80 to 0x9F. A 0xC2
// that ends the text is no match, and the length test keeps the read of the next byte in range.
bool IsC1Control(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

}  // namespace

std::string Log::Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += fmt::format("\\x{:02x}", c);
        } else if (IsC1Control(text, i)) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

bool Log::SetLevel(std::string_view name) {
    static constexpr std::pair<std::string_view, spdlog::level::level_enum> kLevels[] = {
        {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},   {"warn", spdlog::level::warn},
        {"error", spdlog::level::err},   {"off", spdlog::level::off},
    };
    for (auto [levelName, level] : kLevels) {
        if (levelName != name) continue;
        Logger().set_level(level);
        return true;
    }
    return false;
}

void Log::LoadLevelFromEnvironment() {
    // Creates and registers the logger first; the loader would otherwise find none of that name to
    // set.
    Logger();
    spdlog::cfg::load_env_levels();
}

void Log::Write(LogLevel level, std::string_view text) {
    // Lines carry names and keys read from files, which must not drive the terminal.
    Logger().log(ToSpd(level), Escaped(text));
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> Copy() {
        // base_sink holds this mutex while it calls sink_it_, so the copy never sees a half-added
        // line.
        std::lock_guard lock(mutex_);
        return lines;
    }

    std::vector<LogLine> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view that lasts only for this call, so its text is copied; it is the
        // message without the printed pattern.
        lines.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : m_sink(std::make_shared<Sink>()) {
    Logger().sinks().push_back(m_sink);
}

LogCapture::~LogCapture() {
    auto& sinks = Logger().sinks();
    // Removes only this capture's own sink, so captures may overlap or nest.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
}

std::vector<LogLine> LogCapture::Lines() const {
    return m_sink->Copy();
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text == text;
    });
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (auto& line : Lines())
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

}  // namespace platform
