#include "engine/toolbox/SystemManager.h"

#include "platform/ParseNumber.h"

#include <ctime>

namespace Engine::SystemManager {
namespace {

long UtcOffset(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

std::int32_t DateTimeToStamp(std::chrono::system_clock::time_point time) {
    std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    return static_cast<std::int32_t>(seconds + UtcOffset(seconds) - UtcOffset(0));
}

std::int32_t GetLocSystemTime() {
    return DateTimeToStamp(std::chrono::system_clock::now());
}

std::optional<std::chrono::system_clock::time_point> StampToDateTime(std::string_view text) {
    long long stamp = 0;
    if (!platform::ParseNumber(text, stamp)) return std::nullopt;
    // The instant whose local wall clock is the epoch's plus stamp seconds; the offset is looked
    // up twice so that a change of zone rules between the two is followed.
    long long guess = stamp + UtcOffset(0) - UtcOffset(static_cast<std::time_t>(stamp));
    long long seconds = stamp + UtcOffset(0) - UtcOffset(static_cast<std::time_t>(guess));
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

}  // namespace Engine::SystemManager
