// Frame times of a windowed run, for the report at exit: the frames drawn, their rate, and the
// rate of empty frames (clear and present only) measured in the same window.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

class FrameReport {
public:
    using Clock = std::chrono::steady_clock;

    void Frame(Clock::duration took);
    void EmptyFrame(Clock::duration took);
    // "frames: 600 at 212.4 fps (4.71 ms); empty frames: 120 at 701.0 fps (1.43 ms)"
    std::string Summary() const;

private:
    struct Tally {
        std::uint64_t count = 0;
        double seconds = 0.0;
    };
    static std::string Describe(const char* what, const Tally& tally);
    Tally m_frames, m_empty;
};
