// The play field's costs per event: building a level's tower, one large same-colour break, a
// frame of a started tower at rest and one while it is awake, and a whole level played by script.
#include "gamescreen/MainGameView.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Scheduler.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "playfield/TrapGroupView.h"
#include "playfield/TrapView.h"
#include "playfield/TrapfloorView.h"
#include "rules/GameManager.h"
#include "screens/MainMenuView.h"
#include "support/FreshGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A running scene with physics and tweens in a fresh game runtime, and a game screen reachable
// through the menu hub, for as long as it lives.
class BenchField {
public:
    BenchField() {
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("MainGame"));
        platform::InstallFrameHooks(loop);
        platform::Random::Seed(1);

        platform::Scene& scene = *platform::SceneLoading::Active();
        auto& root = scene.CreateObject({.name = "MainGameView"});
        screen = &root.AddComponent<MainGameView>();
        screen->m_effBg =
            &scene.CreateObject({.name = "effBg", .parent = &root.GetTransform()}).GetTransform();
        holder = &scene.CreateObject({.name = "trapBg", .parent = &root.GetTransform()});
        menu.m_MainGameView = screen;
        MainMenuView::m_this = &menu;
        GameManager::Instance().initGame();
    }

    TrapGroupView& BuildTower() {
        auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/MainGame/TrapGroup_a1");
        if (!prefab) std::abort();
        auto& object = platform::Instantiate(prefab->Root(), &holder->GetTransform());
        auto& tower = *object.GetComponent<TrapGroupView>();
        tower.m_trapInd = 0;
        tower.initTrap();
        screen->m_TrapGroupView = &tower;
        return tower;
    }
    void Frame() { loop.Tick(platform::Time::kFixedDeltaTime); }

    testing_support::FreshGame runtime;  // first: the rest starts in it and goes before it
    MainMenuView menu;
    MainGameView* screen = nullptr;
    platform::GameObject* holder = nullptr;
    platform::FrameLoop loop;
};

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

// The state of the first seconds after a start or a break: every cell awake.
void BM_FrameOfAnAwakeLevelOneTower(benchmark::State& state) {
    BenchField field;
    TrapGroupView& tower = field.BuildTower();
    field.Frame();
    tower.addEnd();
    for (int i = 0; i < 50; ++i)
        field.Frame();
    std::vector<platform::Rigidbody*> bodies =
        tower.GetGameObject().GetComponentsInChildren<platform::Rigidbody>();
    for (auto _ : state) {
        state.PauseTiming();
        for (platform::Rigidbody* body : bodies)
            if (!body->IsKinematic()) body->WakeUp();
        state.ResumeTiming();
        field.Frame();
    }
}
BENCHMARK(BM_FrameOfAnAwakeLevelOneTower)->Unit(benchmark::kMicrosecond);

}  // namespace

// Level 1 from the start to its win, at most two minutes of game time: every second the group of
// the first live cell from the top breaks, as a ball of its colour would break it; floors clear
// and the tower grows down. Reports how many times faster than real time it runs, the game
// seconds the level took, and the floors cleared.
void BM_ScriptedLevelOne(benchmark::State& state) {
    constexpr int kMostSeconds = 120;
    const int framesPerSecond = static_cast<int>(1.0f / platform::Time::kFixedDeltaTime + 0.5f);
    int seconds = 0;
    int cleared = 0;
    double simulated = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto field = std::make_unique<BenchField>();
        state.ResumeTiming();
        TrapGroupView& tower = field->BuildTower();
        field->Frame();
        tower.addEnd();
        for (seconds = 0; seconds < kMostSeconds && !field->screen->m_isEnd; ++seconds) {
            for (const auto& entry : tower.m_floors) {
                TrapfloorView* floor = entry.Get();
                if (!floor || floor->m_isDel || !floor->m_isStart) continue;
                std::vector<TrapView*> cells = floor->cells();
                auto live = std::find_if(cells.begin(), cells.end(),
                                         [](TrapView* c) { return c->m_isInit && !c->m_isDel; });
                if (live == cells.end()) continue;
                (*live)->search((*live)->m_colorInd, 0);
                break;
            }
            for (int frame = 0; frame < framesPerSecond; ++frame)
                field->Frame();
        }
        state.PauseTiming();
        simulated += seconds;
        cleared = static_cast<int>(tower.m_floors.size()) - 10;
        field.reset();
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["game_seconds"] = seconds;
    state.counters["floors_cleared"] = cleared;
}
BENCHMARK(BM_ScriptedLevelOne)->Unit(benchmark::kMillisecond);
