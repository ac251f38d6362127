// Cost of loading scenes from resource files: read, parse, check and build, and building again
// from the cached document.
#include "critter-tower/GameComponents.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneFiles.h"

#include <benchmark/benchmark.h>

namespace {

void UseSourceResources() {
    RegisterGameComponents(platform::ComponentRegistry::Global());
    platform::SetResourceRoot(CT_SOURCE_DIR "/resources");
}

// A first load of "MainGame": the file is read, parsed and checked, then the scene is built.
void BM_LoadMainGameScene(benchmark::State& state) {
    UseSourceResources();
    for (auto _ : state) {
        platform::Resources::Clear();
        std::unique_ptr<platform::Scene> scene = platform::LoadSceneFile("MainGame");
        if (!scene) state.SkipWithError("MainGame did not load");
        benchmark::DoNotOptimize(scene);
    }
    platform::Resources::Clear();
}
BENCHMARK(BM_LoadMainGameScene);

// Later loads of "MainGame": built from the cached, checked document.
void BM_BuildCachedMainGameScene(benchmark::State& state) {
    UseSourceResources();
    platform::Resources::Clear();
    for (auto _ : state) {
        std::unique_ptr<platform::Scene> scene = platform::LoadSceneFile("MainGame");
        if (!scene) state.SkipWithError("MainGame did not load");
        benchmark::DoNotOptimize(scene);
    }
    platform::Resources::Clear();
}
BENCHMARK(BM_BuildCachedMainGameScene);

}  // namespace
