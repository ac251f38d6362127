// Delayed calls and stepwise tasks of all components, run in the frame loop's task phase.
// Internal to the platform: components reach it through Invoke/StartCoroutine.
#pragma once

#include "platform/run/Coroutine.h"
#include "platform/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Scheduler {
public:
    static Scheduler& Instance();

    void Invoke(ObjectId host, std::string name, double delay, double period, bool repeat,
                std::function<void()> call);
    void CancelInvoke(ObjectId host, std::string_view name);
    void CancelInvoke(ObjectId host);
    bool IsInvoking(ObjectId host, std::string_view name) const;

    Coroutine Start(ObjectId host, Task task);
    void Stop(ObjectId host, Coroutine coroutine);
    void StopAll(ObjectId host);

    // Ends everything of a host that is being destroyed.
    void Forget(ObjectId host);
    // The task phase: due calls (skipped at time scale 0), then ready tasks.
    void Run();
    // Drops everything (tests, shutdown).
    void Clear();

private:
    struct Call {
        ObjectId host;
        std::string name;
        double due = 0.0;
        double period = 0.0;
        std::uint64_t frame = 0;  // frame it was scheduled in; a call never fires in that frame
        std::uint64_t order = 0;
        bool repeat = false;
        bool cancelled = false;
        std::function<void()> call;
    };
    struct Running {
        ObjectId host;
        Coroutine id;
        Task task;
        Task::Handle leaf;
        bool stopped = false;
    };

    void RunCalls();
    void RunTasks();
    void Step(Running& running);
    // Drops cancelled calls and stopped or finished tasks, unless something is running now.
    void Compact();
    // Whether the lists hold anything of the host; most hosts asked about (every component being
    // destroyed or deactivated) hold nothing, and then no scan is needed.
    bool HasEntries(ObjectId host) const;
    void CountEntry(ObjectId host, bool added);

    std::vector<std::unique_ptr<Call>> m_calls;     // stable addresses: a call may add calls
    std::vector<std::unique_ptr<Running>> m_tasks;  // stable addresses: promises point in
    std::uint64_t m_nextId = 1;
    std::uint64_t m_nextCall = 0;  // order of scheduling, the tie-break among due calls
    int m_runDepth = 0;            // > 0 while entries are being run; removals are then deferred
    std::unordered_map<std::uint64_t, std::size_t> m_entries;  // calls and tasks listed per host
    std::vector<Call*> m_due;  // kept between passes, so a repeating call allocates nothing
};

}  // namespace platform
