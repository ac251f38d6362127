// Runs the sandbox program of this build with its temporary and data folders inside a test's
// scratch folder, and under Xvfb for its pictures.
#pragma once

#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sandbox_testing {

inline testing_support::GameRun RunSandbox(const testing_support::TempFolder& scratch,
                                           const std::vector<std::string>& args,
                                           const std::map<std::string, std::string>& env = {},
                                           const std::vector<std::string>& wrapper = {}) {
    std::filesystem::create_directories(scratch.Path() / "tmp");
    std::map<std::string, std::string> variables = env;
    variables.try_emplace("TMPDIR", (scratch.Path() / "tmp").string());
    variables.try_emplace("XDG_DATA_HOME", (scratch.Path() / "data").string());
    variables.try_emplace("SDL_AUDIODRIVER", "dummy");
    return testing_support::FinishGame(
        testing_support::StartProgram(CT_BINARY_DIR "/bin/sandbox", args, scratch, variables,
                                      wrapper),
        scratch);
}

// The sample's frame after `frames` frames in a window under Xvfb, saved in scratch, with more
// options if given. Needs xvfb-run on the path.
inline std::filesystem::path ShootSample(const testing_support::TempFolder& scratch,
                                         const std::string& sample, int frames,
                                         std::vector<std::string> more = {}) {
    const std::filesystem::path shot =
        scratch.Path() / (sample + "-" + std::to_string(frames) + ".png");
    more.insert(more.begin(),
                {sample, "--screenshot", shot.string(), "--frames", std::to_string(frames)});
    testing_support::GameRun run = RunSandbox(
        scratch, more, {},
        {testing_support::FindOnPath("xvfb-run")->string(), "-a", "-s", "-screen 0 720x1280x24"});
    EXPECT_EQ(run.status, 0) << run.err;
    return shot;
}

}  // namespace sandbox_testing
