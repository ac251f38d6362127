// Stepwise tasks: C++20 coroutines that a host component runs, one step per frame or wait.
//
//   Task Blink(Ref<GameObject> lamp) {
//       co_await WaitForSeconds{0.5f};   // scaled time; stands still at time scale 0
//       co_await NextFrame{};
//       co_await operation;              // a shared_ptr to an AsyncOperation: until isDone()
//       co_await WaitFor(request);       // a shared_ptr to anything with isDone()
//       co_await WaitUntil{[&] { return ready; }};
//       co_await Child(...);             // a nested Task, its first step at once
//   }
//   host.StartCoroutine(Blink(lamp));   // runs up to the first wait inside this call
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Something that finishes later, polled by the task phase of the frame loop.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const { return m_done; }
    // 0..1; jumps to 1 when done unless the producer reports steps.
    virtual float progress() const { return m_done ? 1.0f : m_progress; }

    // Done, but what was asked for did not happen (the producer logged why).
    bool failed() const { return m_failed; }

    void SetProgress(float progress) { m_progress = progress; }
    void Complete() { m_done = true; }
    void Fail() { m_done = m_failed = true; }

private:
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_failed = false;
};

// What a suspended task waits for. Checked once per frame in the task phase.
struct TaskWait {
    enum class Kind { None, Frame, Seconds, Condition };
    Kind kind = Kind::None;
    std::uint64_t frame = 0;          // the frame it suspended in; never resumes in that one
    double until = 0.0;               // Seconds: scaled time to reach
    std::function<bool()> condition;  // Condition: resume once it answers true

    bool Ready() const;
};

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        TaskWait wait;
        Handle parent;           // the task awaiting this one
        Handle* leaf = nullptr;  // the root's record of its innermost running task

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Hands control back to the parent task, if any.
        struct Resumer {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        Resumer final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }

    // Awaiting a Task runs it as a child: its first step at once, the parent resumes after it.
    struct Awaiter;
    Awaiter operator co_await() && noexcept;

private:
    friend class Scheduler;
    explicit Task(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

struct Task::Awaiter {
    Task child;
    bool await_ready() noexcept { return child.Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
};
inline Task::Awaiter Task::operator co_await() && noexcept {
    return Awaiter{std::move(*this)};
}

// Awaitables. Each sets the innermost task's wait; the scheduler resumes it when ready.
struct NextFrame {
    bool await_ready() noexcept { return false; }
    void await_suspend(Task::Handle task) noexcept;
    void await_resume() noexcept {}
};

struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() noexcept { return false; }
    void await_suspend(Task::Handle task) noexcept;
    void await_resume() noexcept {}
};

// Until the condition answers true; checked at once, then once per frame. Empty means true.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() { return !condition || condition(); }
    void await_suspend(Task::Handle task) noexcept;
    void await_resume() noexcept {}
};

// Until a request is done; the wait shares ownership of it. A null request is done.
template <class Request>
requires requires(const Request& request) {
    { request.isDone() } -> std::convertible_to<bool>;
}
WaitUntil WaitFor(std::shared_ptr<Request> request) {
    if (!request) return {};
    return {[request = std::move(request)] { return static_cast<bool>(request->isDone()); }};
}
template <class Operation>
requires std::derived_from<Operation, AsyncOperation> WaitUntil
operator co_await(std::shared_ptr<Operation> operation) {
    return WaitFor(std::move(operation));
}

// Handle to a started task, for StopCoroutine. Outlives the task harmlessly.
struct Coroutine {
    std::uint64_t id = 0;
    bool operator==(const Coroutine&) const = default;
};

}  // namespace platform
