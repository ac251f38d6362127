// The play field's costs per event: building a level's tower, one large same-colour break, and a
// frame of a started tower at rest.
#include "BenchField.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"
#include "platform/Scheduler.h"
#include "playfield/TrapGroupView.h"
#include "playfield/TrapView.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_InitTrapTenFloors(benchmark::State& state) {
    BenchField field;
    for (auto _ : state) {
        TrapGroupView& tower = field.BuildTower();
        state.PauseTiming();
        platform::Destroy(tower.GetGameObject());
        field.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitTrapTenFloors)->Unit(benchmark::kMillisecond);

// A chain of 5,000 live cells of one colour, each the neighbour of the next, in floors of 12.
void BM_SearchBreaksFiveThousandCells(benchmark::State& state) {
    BenchField field;
    platform::Scene& scene = *platform::SceneLoading::Active();
    for (auto _ : state) {
        state.PauseTiming();
        auto& group =
            scene.CreateObject({.name = "group", .parent = &field.holder->GetTransform()});
        std::vector<TrapView*> cells;
        platform::GameObject* floor = nullptr;
        for (int i = 0; i < 5000; ++i) {
            if (i % 12 == 0)
                floor = &scene.CreateObject({.name = "floor", .parent = &group.GetTransform()});
            auto& object = scene.CreateObject({.name = "trap", .parent = &floor->GetTransform()});
            TrapView& cell = object.AddComponent<TrapView>();
            cell.m_colorInd = 2;
            cell.m_isInit = true;
            if (!cells.empty()) {
                cells.back()->m_list.emplace_back(&cell);
                cell.m_list.emplace_back(cells.back());
            }
            cells.push_back(&cell);
        }
        state.ResumeTiming();
        cells.front()->search(2, 0);
        state.PauseTiming();
        platform::Destroy(group);
        for (TrapView* cell : cells)
            platform::Destroy(cell->GetGameObject());
        platform::Scheduler::Instance().Clear();
        for (platform::Transform* effect : field.screen->m_effBg->Children())
            platform::Destroy(effect->GetGameObject());
        field.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchBreaksFiveThousandCells)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FrameOfARestingLevelOneTower(benchmark::State& state) {
    BenchField field;
    TrapGroupView& tower = field.BuildTower();
    field.Frame();
    tower.addEnd();
    for (int i = 0; i < 250; ++i)
        field.Frame();
    for (auto _ : state)
        field.Frame();
}
BENCHMARK(BM_FrameOfARestingLevelOneTower)->Unit(benchmark::kMicrosecond);

}  // namespace
