// A fresh process's runtime for one test or benchmark, kept in a data folder of its own: the reset
// of the layer under test runs before and after, so that no state of an earlier test reaches
// this one and none of this one's outlives it.
#pragma once

#include "platform/Runtime.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <utility>

namespace testing_support {

// Defined once by each test program (tests/FOLDER/LayerReset.cpp) and by the benchmarks: the
// reset of the highest layer the program links, which resets every layer below it.
void ResetLayerUnderTest();

// The shipped resources, by their source path.
inline constexpr const char* kShippedResources = CT_SOURCE_DIR "/resources";

class FreshRuntime {
public:
    using SetUp = void (*)(const platform::RuntimeSetup&);

    // resources: the resource root, empty for the default. setUp runs after the reset with the
    // data folder, the resources and the default seed.
    explicit FreshRuntime(std::filesystem::path resources = {},
                          SetUp setUp = platform::SetUpRuntime) {
        ResetLayerUnderTest();
        setUp({.resourceRoot = std::move(resources), .dataFolder = m_data.Path()});
    }
    ~FreshRuntime() { ResetLayerUnderTest(); }
    FreshRuntime(const FreshRuntime&) = delete;
    FreshRuntime& operator=(const FreshRuntime&) = delete;

    const TempFolder& Data() const { return m_data; }

private:
    TempFolder m_data;
};

}  // namespace testing_support
