// sandbox: runs one sample of the game's parts by name, headless or in a window (docs/sandbox.md).
#include "Sample.h"
#include "SampleRun.h"
#include "SandboxLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    SandboxLine line;
    auto app = MakeSandboxApp(line);
    if (auto status = cli::Start(*app, line, argc, argv)) return *status;
    if (platform::Result<void> checked = CheckSandboxLine(line); !checked.Ok())
        return cli::Refuse("sandbox", checked.Error());
    if (line.list) {
        for (const Sample& sample : Samples())
            std::printf("%-10s %s\n", sample.name.c_str(), sample.summary.c_str());
        return 0;
    }
    return RunSample(*FindSample(line.sample), line);
}
