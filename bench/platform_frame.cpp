// Cost of the frame loop itself and of copying templates.
#include "platform/run/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "support/FreshRuntime.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform;

namespace {

// Both benchmarks start a new runtime, make an empty "Bench" scene the active one, build their
// objects and only then enter the timed loop. The frame benchmark ticks the same objects over and
// over, so nothing is created or destroyed while it is timed. The copying benchmark keeps its
// template in a second scene and needs its frame loop just to dispose of each copy, with the timer
// stopped.
struct Idle : Component {
protected:
    void Update() override {}
};

// Each component holds one link to another object, and VisitRefs hands that link to whatever
// visitor walks the component's references.
struct Linked : Component {
    Ref<GameObject> target;
    void VisitRefs(RefVisitor& visit) override { visit(target); }
};

// One frame of a scene with 2,000 live components that do nothing.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the loop that runs in it.
    testing_support::FreshRuntime runtime;
    SceneLoading::Replace(std::make_unique<Scene>("Bench"));
    Scene& scene = *SceneLoading::Active();
    for (int i = 0; i < 1000; ++i) {
        GameObject& object = scene.CreateObject({.name = "idle"});
        object.AddComponent<Idle>();
        object.AddComponent<Idle>();
    }
    FrameLoop loop;
    for (auto _ : state)
        loop.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithIdleComponents)->Unit(benchmark::kMicrosecond);

// Copying a 200-object template (20 branches of 1 + 9 leaves, one component with a Ref each).
void BM_Instantiate200(benchmark::State& state) {
    testing_support::FreshRuntime runtime;
    SceneLoading::Replace(std::make_unique<Scene>("Bench"));
    Scene library("Templates");
    GameObject& root = library.CreateObject({.name = "root"});
    root.AddComponent<Linked>();
    for (int branch = 0; branch < 19; ++branch) {
        GameObject& mid = library.CreateObject({.name = "mid", .parent = &root.GetTransform()});
        // The target is the parent, itself part of the template, so these links stay inside the
        // tree being copied.
        mid.AddComponent<Linked>().target = root;
        for (int leaf = 0; leaf < 9; ++leaf) {
            GameObject& end = library.CreateObject({.name = "leaf", .parent = &mid.GetTransform()});
            end.AddComponent<Linked>().target = mid;
        }
    }
    // Nine bare children bring the total to 200: 1 root + 19 branches of 10 + these 9.
    for (int extra = 0; extra < 9; ++extra)
        library.CreateObject({.name = "extra", .parent = &root.GetTransform()});
    FrameLoop loop;
    for (auto _ : state) {
        GameObject& copy = Instantiate(root);
        benchmark::DoNotOptimize(&copy);
        // Destroying the copy and running the frame that removes it stay out of the measured time.
        state.PauseTiming();
        Destroy(copy);
        loop.Tick(1.0f / 60.0f);  // the copy goes at the end of the frame
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(library.ObjectCount());
}
BENCHMARK(BM_Instantiate200)->Unit(benchmark::kMicrosecond);

}  // namespace
