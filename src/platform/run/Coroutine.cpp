/*
 * Moves control between coroutines and records what a suspended one waits for. Awaiting a child
 * switches straight into it and notes it in the root's leaf record; finishing switches back and
 * puts the parent there again. The other awaitables store a TaskWait in the promise, which Ready
 * tests later.
 */
#include "platform/run/Coroutine.h"

#include "platform/Log.h"
#include "platform/run/Time.h"

#include <exception>
#include <stdexcept>

namespace platform {

bool TaskWait::Ready() const {
    // Nothing resumes in the frame it suspended in.
    if (kind != Kind::None && Time::FrameCount() <= frame) return false;
    switch (kind) {
        case Kind::None:
        case Kind::Frame:
            return true;
        case Kind::Seconds:
            return Time::ScaledTime() + Time::kDueTolerance >= until;
        case Kind::Condition:
            return !condition || condition();
    }
    return true;
}

// The returned handle is resumed next. A root has no parent, so the no-op handle returns control
// to whoever resumed the task.
std::coroutine_handle<> Task::promise_type::Resumer::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    if (!promise.parent) return std::noop_coroutine();
    if (promise.leaf) *promise.leaf = promise.parent;
    return promise.parent;
}

// The exception ends here and the coroutine still reaches final_suspend, so a parent carries on as
// if its child had finished.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("task stopped: {}", error.what());
    } catch (...) {
        Log::Error("task stopped by an unknown exception");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Task::~Task() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.m_handle.promise();
    promise.parent = parent;
    // Copied before the switch, so deeper children update the same record.
    promise.leaf = parent.promise().leaf;
    if (promise.leaf) *promise.leaf = child.m_handle;
    return child.m_handle;
}

namespace {
TaskWait WaitFrom(TaskWait::Kind kind) {
    TaskWait wait;
    wait.kind = kind;
    wait.frame = Time::FrameCount();
    return wait;
}
}  // namespace

void NextFrame::await_suspend(Task::Handle task) noexcept {
    task.promise().wait = WaitFrom(TaskWait::Kind::Frame);
}

void WaitForSeconds::await_suspend(Task::Handle task) noexcept {
    TaskWait wait = WaitFrom(TaskWait::Kind::Seconds);
    // Fixed at suspension: scaled time 10 and 0.5 seconds give 10.5.
    wait.until = Time::ScaledTime() + seconds;
    task.promise().wait = wait;
}

void WaitUntil::await_suspend(Task::Handle task) noexcept {
    TaskWait wait = WaitFrom(TaskWait::Kind::Condition);
    wait.condition = std::move(condition);
    task.promise().wait = std::move(wait);
}

}  // namespace platform
