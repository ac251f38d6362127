/*
 * Sums running time across stops: finished stretches are banked, and the current one is added when
 * asked for.
 */
#include "services/Stopwatch.h"

#include "platform/run/WallClock.h"

void Stopwatch::Start() {
    if (m_running) return;
    m_running = true;
    m_startedAt = platform::WallClock::Milliseconds();
}

void Stopwatch::Stop() {
    if (!m_running) return;
    // Must precede clearing the flag, or the current stretch would be lost.
    m_banked = ElapsedMilliseconds();
    m_running = false;
}

void Stopwatch::Reset() {
    m_running = false;
    m_banked = 0;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

std::uint64_t Stopwatch::ElapsedMilliseconds() const {
    if (!m_running) return m_banked;
    return m_banked + (platform::WallClock::Milliseconds() - m_startedAt);
}
