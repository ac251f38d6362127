// Replaces the wall clock for one test: milliseconds that the test advances by hand.
#pragma once

#include "platform/run/WallClock.h"

#include <cstdint>

namespace testing_support {

class FakeClock {
public:
    explicit FakeClock(std::uint64_t startMilliseconds = 1'000'000'000) : m_now(startMilliseconds) {
        platform::WallClock::SetSourceForTesting([this] { return m_now; });
    }
    ~FakeClock() { platform::WallClock::SetSourceForTesting(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(std::uint64_t milliseconds) { m_now += milliseconds; }

private:
    std::uint64_t m_now;
};

}  // namespace testing_support
