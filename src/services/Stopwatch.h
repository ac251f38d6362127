// Measures elapsed wall-clock milliseconds, like a lap timer that can be stopped and restarted.
#pragma once

#include <cstdint>

class Stopwatch {
public:
    // Created stopped, at 0.
    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts again.
    void Restart();
    std::uint64_t ElapsedMilliseconds() const;

private:
    bool m_running = false;
    std::uint64_t m_startedAt = 0;
    std::uint64_t m_banked = 0;
};
