// critter-tower: the game. Reads the command line, points the platform at its folders and runs.
#include "CommandLine.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::string error;
    auto line = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "critter-tower: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: critter-tower [--headless --frames N [--dt S]] [--seed N] "
                     "[--data-dir DIR] [--resources DIR]\n");
        return 2;
    }
    if (line->resources) platform::SetResourceRoot(*line->resources);
    if (line->dataDir) platform::SetDataFolder(*line->dataDir);
    if (line->seed) platform::Random::Seed(*line->seed);

    platform::Log::Info("data folder: {}", platform::DataFolder().string());
    return 0;
}
