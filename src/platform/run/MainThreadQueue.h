// Work handed to the main thread by other threads: posted from anywhere, run by the frame loop
// right after input, in posting order.
#pragma once

#include <functional>

namespace platform {

class MainThreadQueue {
public:
    // Callable from any thread. The call runs on the main thread in a later frame.
    static void Post(std::function<void()> call);
    // The frame loop's phase (main thread): runs what was posted before it began; calls posted
    // meanwhile wait for the next frame. A call that throws is logged and the rest still run.
    static void RunPending();
    // Drops every waiting call (tests, shutdown).
    static void Clear();
};

}  // namespace platform
