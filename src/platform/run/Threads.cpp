/*
 * Wraps work in an exception guard, then starts a detached thread or posts to the main thread.
 */
#include "platform/run/Threads.h"

#include "platform/Log.h"
#include "platform/run/MainThreadQueue.h"

#include <exception>
#include <thread>

namespace platform {

void RunDetached(std::function<void()> work, bool threads) {
    auto guarded = [work = std::move(work)] {
        // An exception escaping a thread's function would end the whole program.
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("work handed off the frame loop failed: {}", error.what());
        }
    };
    if (threads)
        std::thread(std::move(guarded)).detach();
    else
        MainThreadQueue::Post(std::move(guarded));
}

}  // namespace platform
