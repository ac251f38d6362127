/*
 * Adds up frame counts and times in two separate tallies, drawn and empty, and works out averages
 * only when the summary is asked for.
 */
#include "FrameReport.h"

#include <fmt/format.h>

void FrameReport::Frame(Clock::duration took) {
    ++m_frames.count;
    m_frames.seconds += std::chrono::duration<double>(took).count();
}

void FrameReport::EmptyFrame(Clock::duration took) {
    ++m_empty.count;
    m_empty.seconds += std::chrono::duration<double>(took).count();
}

std::string FrameReport::Describe(const char* what, const Tally& tally) {
    // Guards both divisions below. With 120 frames in 0.24 s, each is 0.002 s: "120 at 500.0 fps
    // (2.00 ms)".
    if (tally.count == 0 || tally.seconds <= 0.0) return fmt::format("{}: none", what);
    double each = tally.seconds / double(tally.count);
    return fmt::format("{}: {} at {:.1f} fps ({:.2f} ms)", what, tally.count, 1.0 / each,
                       each * 1000.0);
}

std::string FrameReport::Summary() const {
    return Describe("frames", m_frames) + "; " + Describe("empty frames", m_empty);
}
