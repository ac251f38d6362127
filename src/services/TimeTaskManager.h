// Runs callbacks at a millisecond tick, once or repeatedly, from a first-in first-out queue that
// its owner advances with Tick. Only the head is tested: a task that is not yet due holds back
// every task behind it, and a repeating task goes to the back after each run.
#pragma once

#include "services/AbstractTimeTask.h"
#include "services/Stopwatch.h"
#include "util/Singleton.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class TimeTaskManager : public Util::Singleton<TimeTaskManager> {
public:
    // Queues a task due `start` milliseconds after the current tick, repeating every `interval`
    // milliseconds when that is above 0. Callable from any thread. Returns the task's id (from 1).
    std::uint32_t AddTimer(std::uint32_t start, int interval, std::function<void()> action);

    // Advances the tick by the time since the last Tick and runs the due tasks at the head of the
    // queue, on the calling thread and outside the lock.
    void Tick();

    // Start-up calls it; the queue needs nothing started.
    void start() {}

protected:
    // Empties the queue and stops the stopwatch.
    void Init() override;

private:
    friend class Util::Singleton<TimeTaskManager>;
    TimeTaskManager() = default;

    // The instance's own, so that a fresh instance counts ids and ticks from the start.
    std::atomic<std::uint32_t> m_uiNextTimeId = 0;
    std::atomic<std::uint32_t> m_uiTick = 0;
    std::deque<std::shared_ptr<AbstractTimeTask>> m_queue;
    Stopwatch m_stopWatch;
    std::mutex m_queueLock;
};
