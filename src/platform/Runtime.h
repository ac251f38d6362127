// The platform's process-wide state in one place: what a run of the program starts from, and the
// way back to a fresh process's state for the next test or benchmark without a new process.
#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <filesystem>

namespace platform {

class FrameLoop;

struct RuntimeSetup {
    std::filesystem::path resourceRoot;  // empty: the default beside the executable
    std::filesystem::path dataFolder;    // empty: the user's default data folder
    std::uint64_t seed = Random::kDefaultSeed;
};

// Ends the running scene (its components' OnDestroy run while everything else still stands) and
// drops the work queued for later frames: pending loads, scheduled calls, tweens, posted calls.
void StopFrames();

// A fresh process's state: StopFrames, then input, clock, resource cache, sky, physics settings,
// settings (read again on first use), preferences (their last write finished), the null audio
// device, the default seed and the default folders.
void ResetRuntime();

// ResetRuntime, then the folders and the seed of setup.
void SetUpRuntime(const RuntimeSetup& setup);

// The game's frame phases on loop: physics in the fixed steps, the main tweens each frame.
void InstallFrameHooks(FrameLoop& loop);

}  // namespace platform
