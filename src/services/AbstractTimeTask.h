// A task of the millisecond task queue: when it is next due, how often it repeats, what it runs.
#pragma once

#include <cstdint>
#include <functional>

class AbstractTimeTask {
public:
    virtual ~AbstractTimeTask() = default;

    std::uint32_t TimeId() const { return m_uiTimeId; }
    void SetTimeId(std::uint32_t id) { m_uiTimeId = id; }
    // Milliseconds between runs; 0 or less runs once.
    int Interval() const { return m_iInterval; }
    void SetInterval(int interval) { m_iInterval = interval; }
    // The manager's tick at which the task is due.
    std::uint64_t NextTick() const { return m_ulNextTick; }
    void SetNextTick(std::uint64_t tick) { m_ulNextTick = tick; }

    virtual const std::function<void()>& Action() const = 0;
    virtual void SetAction(std::function<void()> action) = 0;
    virtual void DoAction() = 0;

protected:
    std::uint32_t m_uiTimeId = 0;
    int m_iInterval = 0;
    std::uint64_t m_ulNextTick = 0;
};
