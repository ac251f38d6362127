#include "Sample.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Filled while the program's statics are made, before main runs: a function-local static, so it
// exists whichever file's registrar runs first.
std::vector<Sample>& Registry() {
    static std::vector<Sample> samples;
    return samples;
}

}  // namespace

const std::vector<Sample>& Samples() {
    return Registry();
}

const Sample* FindSample(const std::string& name) {
    for (const Sample& sample : Registry())
        if (sample.name == name) return &sample;
    return nullptr;
}

SampleRegistrar::SampleRegistrar(Sample sample) {
    // Two samples of one name would make one of them unreachable; that is a fault of the build.
    if (FindSample(sample.name)) {
        std::fprintf(stderr, "sandbox: two samples are named %s\n", sample.name.c_str());
        std::abort();
    }
    auto& samples = Registry();
    auto at =
        std::lower_bound(samples.begin(), samples.end(), sample.name,
                         [](const Sample& s, const std::string& name) { return s.name < name; });
    samples.insert(at, std::move(sample));
}
