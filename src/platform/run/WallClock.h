// The wall clock the framework's timers read, with a source that tests replace.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class WallClock {
public:
    // Whole seconds from 1970-01-01 00:00 in the local time zone to the current local time.
    static std::int64_t LocalSeconds();
    // A monotonic millisecond count with an arbitrary origin.
    static std::uint64_t Milliseconds();

    // Replaces both readings (a null function restores the system clock). The fake's milliseconds
    // drive both: LocalSeconds reads milliseconds / 1000.
    static void SetSourceForTesting(std::function<std::uint64_t()> milliseconds);
};

}  // namespace platform
