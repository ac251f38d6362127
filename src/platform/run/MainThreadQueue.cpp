/*
 * Collects calls in a shared list guarded by a mutex and runs them one batch at a time.
 */
#include "platform/run/MainThreadQueue.h"

#include "platform/Log.h"

#include <exception>
#include <mutex>
#include <vector>

namespace platform {

namespace {

std::mutex g_lock;
std::vector<std::function<void()>> g_posted;

}  // namespace

void MainThreadQueue::Post(std::function<void()> call) {
    if (!call) return;
    std::lock_guard lock(g_lock);
    g_posted.push_back(std::move(call));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(g_lock);
        // Taking the batch and releasing the lock first lets a running call Post again without
        // deadlock.
        due.swap(g_posted);
    }
    for (auto& call : due) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error("posted call failed: {}", error.what());
        }
    }
}

void MainThreadQueue::Clear() {
    // A batch that RunPending has already taken is unaffected.
    std::lock_guard lock(g_lock);
    g_posted.clear();
}

}  // namespace platform
