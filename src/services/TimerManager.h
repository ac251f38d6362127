// A countdown (or count-up) in whole seconds of local wall-clock time, polled by its owner with
// Update. A countdown fires at the first poll at which the clock is past its due second.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

class TimerManager {
public:
    TimerManager(int second, bool iscountdown);
    TimerManager(int second, bool iscountdown, std::vector<std::any> args);

    void Start() { b_IsTricking = true; }
    void Stop() { b_IsTricking = false; }
    void Continue() { b_IsTricking = true; }
    // Runs again for the configured seconds from now.
    void Restart();
    void ResetTriggerTime(int second);
    // A running countdown past its due second stops and calls OnFinished, then onTimerOver.
    void Update();
    // The running flag itself (true while the timer runs).
    bool IsTimeFinished() const { return b_IsTricking; }
    // Countdown: seconds left as of the last poll while running, else 0. Count-up: now plus the
    // configured seconds minus the time of the last poll.
    int GetElapsedTime() const;

    std::function<void()> OnFinished;
    std::function<void()> onSpecialEvent;
    std::function<void(const std::vector<std::any>&)> onTimerOver;

private:
    bool b_IsTricking = false;
    int m_TimeOffset = 0;
    std::int64_t m_CurrentTime = 0;
    std::int64_t m_TriggerTime = 0;
    bool bIsCountDown = false;
    std::vector<std::any> m_Args;
};
