/*
 * Keeps every component's delayed calls and coroutines in two lists and advances them once per
 * Run. Cancelling or stopping only sets a flag; Compact removes flagged entries once m_runDepth is
 * back to 0, so code being run may cancel, stop or start anything, itself included, without
 * pulling entries from under the pass. A count of listed entries per host lets queries about idle
 * hosts return without a scan, so each addition and removal must go through CountEntry.
 */
#include "platform/run/Scheduler.h"

#include "platform/Log.h"
#include "platform/run/Time.h"

#include <algorithm>
#include <exception>

namespace platform {
namespace {
// Packs both halves of the id, so a reused index with a new generation gets its own count: index
// 2, generation 3 gives 0x200000003.
std::uint64_t Key(ObjectId id) {
    return std::uint64_t{id.index} << 32 | id.generation;
}
}  // namespace

Scheduler& Scheduler::Instance() {
    // Never destroyed: objects torn down by other statics at exit still call in.
    static auto* scheduler = new Scheduler();
    return *scheduler;
}

void Scheduler::Invoke(ObjectId host, std::string name, double delay, double period, bool repeat,
                       std::function<void()> call) {
    if (period < 0.0) {
        Log::Warning("repeating call \"{}\" has a negative period; it runs every frame", name);
        period = 0.0;
    }
    auto entry = std::make_unique<Call>();
    entry->host = host;
    entry->name = std::move(name);
    // Due times are in scaled time, so they stand still while the time scale is 0. A negative
    // delay counts as none.
    entry->due = Time::ScaledTime() + std::max(delay, 0.0);
    entry->period = period;
    entry->frame = Time::FrameCount();
    entry->order = m_nextCall++;
    entry->repeat = repeat;
    entry->call = std::move(call);
    m_calls.push_back(std::move(entry));
    CountEntry(host, true);
}

void Scheduler::CancelInvoke(ObjectId host, std::string_view name) {
    if (!HasEntries(host)) return;
    for (auto& call : m_calls)
        if (call->host == host && call->name == name) call->cancelled = true;
    Compact();
}

void Scheduler::CancelInvoke(ObjectId host) {
    if (!HasEntries(host)) return;
    for (auto& call : m_calls)
        if (call->host == host) call->cancelled = true;
    Compact();
}

bool Scheduler::IsInvoking(ObjectId host, std::string_view name) const {
    if (!HasEntries(host)) return false;
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const auto& call) {
        // Flagged entries can still be listed during a pass. A one-shot call is flagged before it
        // runs, so it does not see itself as pending.
        return !call->cancelled && call->host == host && call->name == name;
    });
}

Coroutine Scheduler::Start(ObjectId host, Task task) {
    if (!task.Valid() || task.Done()) return {};
    auto running = std::make_unique<Running>();
    running->host = host;
    running->id = Coroutine{m_nextId++};
    running->leaf = task.m_handle;
    // The promise gets the address of leaf inside the heap-allocated Running, which stays put when
    // the list grows.
    task.m_handle.promise().leaf = &running->leaf;
    running->task = std::move(task);
    Running& started = *running;
    m_tasks.push_back(std::move(running));
    CountEntry(host, true);
    // The first stretch of the coroutine runs right here, not in the next task phase.
    Step(started);
    // Copied first, because Compact destroys the entry if the task has already finished.
    const Coroutine id = started.id;
    Compact();
    return id;
}

void Scheduler::Stop(ObjectId host, Coroutine coroutine) {
    if (!HasEntries(host)) return;
    for (auto& running : m_tasks)
        if (running->host == host && running->id == coroutine) running->stopped = true;
    Compact();
}

void Scheduler::StopAll(ObjectId host) {
    if (!HasEntries(host)) return;
    bool any = false;
    for (auto& running : m_tasks) {
        if (running->host == host) running->stopped = any = true;
    }
    if (any) Compact();
}

void Scheduler::Forget(ObjectId host) {
    if (!HasEntries(host)) return;
    bool any = false;
    for (auto& call : m_calls) {
        if (call->host == host) call->cancelled = any = true;
    }
    for (auto& running : m_tasks) {
        if (running->host == host) running->stopped = any = true;
    }
    if (any) Compact();
}

void Scheduler::Run() {
    // A depth rather than a flag, so a nested Run does not compact the lists its outer pass is
    // still using.
    ++m_runDepth;
    RunCalls();
    RunTasks();
    --m_runDepth;
    Compact();
}

void Scheduler::RunCalls() {
    if (Time::TimeScale() == 0.0f) return;
    const double now = Time::ScaledTime();
    const std::uint64_t frame = Time::FrameCount();
    // The buffer is lent out for the pass, so a call that runs the scheduler again gets its own.
    std::vector<Call*> due;
    due.swap(m_due);
    for (auto& call : m_calls)
        if (!call->cancelled && call->frame < frame && call->due <= now + Time::kDueTolerance)
            due.push_back(call.get());
    // Earliest due first, whatever the order of scheduling; equal times fall back to that order.
    std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (Call* call : due) {
        // An earlier call of this pass may have cancelled it or destroyed its host's scene.
        if (call->cancelled) continue;
        if (!Object::Find(call->host)) {
            call->cancelled = true;
            continue;
        }
        if (call->repeat) {
            // Counted from the due time, not from now, so lateness does not build up: due at 1.0
            // with period 0.5 and run at 1.02, it is next due at 1.5. It runs at most once per
            // pass. Doing this before the call keeps the repeat going if the call throws.
            call->due += call->period;
        } else {
            call->cancelled = true;
        }
        try {
            call->call();
        } catch (const std::exception& error) {
            Log::Error("delayed call \"{}\" failed: {}", call->name, error.what());
        }
    }
    due.clear();
    // A nested run may have left its own buffer in m_due; the larger one is kept.
    if (due.capacity() > m_due.capacity()) due.swap(m_due);
}

void Scheduler::RunTasks() {
    // Tasks started during the pass have had their first step in Start and wait for the next pass.
    // Indexing survives the list growing meanwhile.
    const std::size_t count = m_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& running = *m_tasks[i];
        if (!Object::Find(running.host)) running.stopped = true;
        if (!running.stopped && running.leaf.promise().wait.Ready()) Step(running);
    }
}

void Scheduler::Step(Running& running) {
    if (running.stopped || running.task.Done()) return;
    // Cleared before resuming, so the old wait does not linger past this step.
    running.leaf.promise().wait = {};
    ++m_runDepth;
    running.leaf.resume();
    --m_runDepth;
}

void Scheduler::Compact() {
    if (m_runDepth > 0) return;
    std::erase_if(m_calls, [this](const auto& call) {
        if (call->cancelled) CountEntry(call->host, false);
        return call->cancelled;
    });
    // Finished and stopped tasks leave the list before their frames are destroyed, so anything
    // their destructors do sees a consistent list.
    std::vector<std::unique_ptr<Running>> ended;
    for (auto& running : m_tasks)
        if (running->stopped || running->task.Done()) {
            CountEntry(running->host, false);
            ended.push_back(std::move(running));
        }
    std::erase(m_tasks, nullptr);
    // Destructors run here may call back into the scheduler; the raised depth keeps them from
    // starting another Compact. What they flag goes at the next one.
    ++m_runDepth;
    ended.clear();
    --m_runDepth;
}

bool Scheduler::HasEntries(ObjectId host) const {
    return m_entries.contains(Key(host));
}

void Scheduler::CountEntry(ObjectId host, bool added) {
    if (added) {
        ++m_entries[Key(host)];
        return;
    }
    const auto at = m_entries.find(Key(host));
    // Erased at zero, since HasEntries tests only whether the key exists.
    if (--at->second == 0) m_entries.erase(at);
}

void Scheduler::Clear() {
    for (auto& call : m_calls)
        call->cancelled = true;
    for (auto& running : m_tasks)
        running->stopped = true;
    // Called from inside a pass, this only leaves the flags; the outermost Run removes the
    // entries.
    Compact();
}

}  // namespace platform
