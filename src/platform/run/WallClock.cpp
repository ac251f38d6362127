/*
 * Serves local calendar seconds and a monotonic millisecond count, both diverted to one
 * replaceable function while a test has set it.
 */
#include "platform/run/WallClock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

std::function<std::uint64_t()>& Fake() {
    static std::function<std::uint64_t()> fake;
    return fake;
}

}  // namespace

std::int64_t WallClock::LocalSeconds() {
    if (Fake()) return std::int64_t(Fake()() / 1000);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the offset in seconds east of UTC, daylight saving included: at UTC+2 a time of
    // 1000 becomes 8200.
    return std::int64_t(now) + local.tm_gmtoff;
}

std::uint64_t WallClock::Milliseconds() {
    if (Fake()) return Fake()();
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void WallClock::SetSourceForTesting(std::function<std::uint64_t()> milliseconds) {
    Fake() = std::move(milliseconds);
}

}  // namespace platform
