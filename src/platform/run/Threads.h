// Whether this build can start threads, and work handed off the caller's thread either way. The
// browser's build has none: what would run on a thread of its own runs on the frame loop there.
#pragma once

#include <functional>

namespace platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// Runs work on a thread of its own, left to finish alone, when threads is true; else on the
// frame loop's thread at the start of a later frame (MainThreadQueue). An exception out of work
// is logged.
void RunDetached(std::function<void()> work, bool threads = kThreadsAvailable);

}  // namespace platform
