/*
 * Keeps a millisecond tick that moves when Tick is called and compares the head task's due tick
 * with it. The stopwatch measures the gap between Tick calls. Init leaves it stopped at 0, so the
 * first Tick adds nothing and starts it.
 */
#include "services/TimeTaskManager.h"

#include "services/TimeTask.h"

void TimeTaskManager::Init() {
    std::lock_guard lock(m_queueLock);
    m_queue.clear();
    m_stopWatch.Reset();
}

std::uint32_t TimeTaskManager::AddTimer(std::uint32_t start, int interval,
                                        std::function<void()> action) {
    auto task = std::make_shared<TimeTask>();
    task->SetInterval(interval);
    std::uint32_t id = ++m_uiNextTimeId;
    task->SetTimeId(id);
    task->SetNextTick(std::uint64_t(start) + m_uiTick);
    task->SetAction(std::move(action));
    std::lock_guard lock(m_queueLock);
    m_queue.push_back(std::move(task));
    return id;
}

void TimeTaskManager::Tick() {
    m_uiTick += std::uint32_t(m_stopWatch.ElapsedMilliseconds());
    m_stopWatch.Restart();
    while (true) {
        std::shared_ptr<AbstractTimeTask> task;
        {
            std::lock_guard lock(m_queueLock);
            if (m_queue.empty() || m_uiTick < m_queue.front()->NextTick()) return;
            task = m_queue.front();
            m_queue.pop_front();
            if (task->Interval() > 0) {
                // Counted from the due tick, not from now, so a late Tick catches up: interval
                // 100, due 2500 and tick 2750 run a lone task for 2500, 2600 and 2700.
                task->SetNextTick(task->NextTick() + std::uint64_t(task->Interval()));
                m_queue.push_back(task);
            }
        }
        // The lock is free here, so the callback may call AddTimer, which takes it.
        task->DoAction();
    }
}
