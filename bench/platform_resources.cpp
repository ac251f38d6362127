// Cost of loading scenes from resource files: read, parse, check and build, and building again
// from the cached document.
#include "platform/resources/Resources.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/Scene.h"
#include "support/FreshGame.h"

#include <benchmark/benchmark.h>

namespace {

// A first load of "MainGame": the file is read, parsed and checked, then the scene is built.
void BM_LoadMainGameScene(benchmark::State& state) {
    testing_support::FreshGame runtime;
    for (auto _ : state) {
        platform::Resources::Clear();
        std::unique_ptr<platform::Scene> scene = platform::LoadSceneFile("MainGame");
        if (!scene) state.SkipWithError("MainGame did not load");
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_LoadMainGameScene);

// Later loads of "MainGame": built from the cached, checked document.
void BM_BuildCachedMainGameScene(benchmark::State& state) {
    testing_support::FreshGame runtime;
    for (auto _ : state) {
        std::unique_ptr<platform::Scene> scene = platform::LoadSceneFile("MainGame");
        if (!scene) state.SkipWithError("MainGame did not load");
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_BuildCachedMainGameScene);

}  // namespace
