// The sandbox's samples: each shows one part of the game alone in a scene of its own. A sample's
// file registers it with a static SampleRegistrar, so adding one touches no other file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Scene;
}

struct Sample {
    std::string name;     // what `sandbox NAME` runs; lower case, no spaces
    std::string summary;  // one line for --list
    // Fills the running scene; the frames after it play the sample. The scene owns what it makes.
    // False, the reason logged, when the sample cannot be built (a resource missing).
    std::function<bool(platform::Scene&)> build;
};

// Every registered sample, by name.
const std::vector<Sample>& Samples();
// The sample of that name, or null.
const Sample* FindSample(const std::string& name);

struct SampleRegistrar {
    explicit SampleRegistrar(Sample sample);
};
