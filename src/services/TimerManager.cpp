/*
 * Compares local clock seconds with a stored due second. Stopping does not move that second, so
 * paused time still counts; Restart sets it anew.
 */
#include "services/TimerManager.h"

#include "platform/run/WallClock.h"

namespace {

std::int64_t Now() {
    return platform::WallClock::LocalSeconds();
}

}  // namespace

TimerManager::TimerManager(int second, bool iscountdown) : TimerManager(second, iscountdown, {}) {}

TimerManager::TimerManager(int second, bool iscountdown, std::vector<std::any> args)
    : m_TimeOffset(second),
      m_CurrentTime(Now()),
      m_TriggerTime(m_CurrentTime + second),
      bIsCountDown(iscountdown),
      m_Args(std::move(args)) {}

void TimerManager::Restart() {
    b_IsTricking = true;
    m_CurrentTime = Now();
    m_TriggerTime = m_CurrentTime + m_TimeOffset;
}

void TimerManager::ResetTriggerTime(int second) {
    m_TimeOffset = second;
    Restart();
}

void TimerManager::Update() {
    if (!b_IsTricking || !bIsCountDown) return;
    m_CurrentTime = Now();
    // Strictly past: 5 seconds set at 100 are due at 105 and fire at 106.
    if (m_TriggerTime >= m_CurrentTime) return;
    // Cleared before the callbacks, so one of them can call Restart and leave the timer running.
    b_IsTricking = false;
    if (OnFinished) OnFinished();
    if (onTimerOver) onTimerOver(m_Args);
}

int TimerManager::GetElapsedTime() const {
    if (bIsCountDown) return b_IsTricking ? int(m_TriggerTime - m_CurrentTime) : 0;
    // Update skips count-ups, so 10 seconds set at 100 read 40 at 130.
    return int(Now() + m_TimeOffset - m_CurrentTime);
}
