#include "platform/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("critter-tower", console);
        made->set_pattern("%^[%l]%$ %v");
        made->set_level(spdlog::level::info);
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

LogLevel FromSpd(spdlog::level::level_enum level) {
    if (level == spdlog::level::warn) return LogLevel::Warning;
    if (level >= spdlog::level::err) return LogLevel::Error;
    return LogLevel::Info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Logger().log(ToSpd(level), text);
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> Copy() {
        std::lock_guard lock(mutex_);
        return lines;
    }

    std::vector<LogLine> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : m_sink(std::make_shared<Sink>()) {
    Logger().sinks().push_back(m_sink);
}

LogCapture::~LogCapture() {
    auto& sinks = Logger().sinks();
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
