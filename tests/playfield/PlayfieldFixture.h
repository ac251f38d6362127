// A running "MainGame"-like scene for play-field tests in a fresh runtime: physics in the frame
// loop, the shipped resources, fresh game managers, and a screen that records what the play field
// tells it.
#pragma once

#include "engine/audio/AudioController.h"
#include "engine/audio/AudioObject.h"
#include "platform/BuiltInComponents.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Scheduler.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/tween/TweenPhase.h"
#include "platform/tween/Tweens.h"
#include "playfield/Hooks.h"
#include "playfield/PlayfieldScreen.h"
#include "playfield/PlayfieldSetup.h"
#include "playfield/TrapGroupView.h"
#include "playfield/TrapView.h"
#include "playfield/TrapfloorView.h"
#include "rules/RulesFixture.h"
#include "services/AndroidControl.h"
#include "services/RecordingPluginBridge.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The game screen as the play field sees it: records what it is told.
struct RecordingScreen : PlayfieldScreen {
    platform::Transform* effectHolder() const override { return m_effBg; }
    float cameraHeading() const override { return m_cameraBg->EulerAngles().y; }
    bool isEnd() const override { return m_isEnd; }
    int ballInd() const override { return m_ballInd; }
    void setFloors(int, int, const std::array<int, 6>& anims) override {
        m_floors.push_back(anims);
    }
    void breakTrap(int ind) override { ++m_aniNum.at(ind); }
    void catchTrap(int ind) override {
        ++m_caught;
        breakTrap(ind);
    }
    void addScore(int) override { ++m_scoreVal; }
    void scoreAt(const glm::vec3& world) override { m_scorePlaces.push_back(world); }
    void chainBroken(int cells, const glm::vec3&) override { m_chains.push_back(cells); }
    void downCamera() override { ++m_downs; }
    void setTest() override { ++m_tests; }
    void clickShot() override {}  // these tests fire their balls themselves

    platform::Transform* m_effBg = nullptr;
    platform::Transform* m_cameraBg = nullptr;
    bool m_isEnd = false;
    int m_ballInd = 0;
    std::vector<std::array<int, 6>> m_floors;  // each setFloors report
    std::array<int, 6> m_aniNum{};             // animals freed per colour index
    int m_caught = 0;                          // catchTrap calls
    int m_scoreVal = 0;                        // points scored
    std::vector<glm::vec3> m_scorePlaces;      // where each point's cell broke
    std::vector<int> m_chains;                 // the length of each chain broken
    int m_downs = 0;                           // downCamera calls
    int m_tests = 0;                           // setTest calls
};

struct PlayfieldTest : RulesFixture {
    RecordingScreen screen;
    platform::GameObject* trapHolder = nullptr;
    TrapGroupView* tower = nullptr;
    platform::FrameLoop loop;
    RecordingPluginBridge* plugin = nullptr;  // owned by AndroidControl

    void SetUp() override {
        RulesFixture::SetUp();
        platform::SetResourceRoot(testing_support::kShippedResources);
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("MainGame"));
        platform::InstallFrameHooks(loop);
        // The play field's templates, and the sound objects its cells and balls play through.
        auto& registry = platform::ComponentRegistry::Global();
        platform::RegisterBuiltInComponents(registry);
        Engine::AudioObject::Register(registry);
        RegisterPlayfieldComponents(registry);
        auto bridge = std::make_unique<RecordingPluginBridge>();
        plugin = bridge.get();
        AndroidControl::Instance().SetBridge(std::move(bridge));

        auto& root = Make("MainGameView");
        screen.m_cameraBg = &Make("cameraBg", &root).GetTransform();
        screen.m_effBg = &Make("effBg", &root).GetTransform();
        trapHolder = &Make("trapBg", &root);
        PlayfieldHooks::Installed().currentScreen = [this] { return &screen; };
    }

    // The vibrations asked of the plug-in so far, in milliseconds.
    std::vector<std::int64_t> Shocks() const {
        std::vector<std::int64_t> shocks;
        for (const PluginCall& call : plugin->Calls())
            if (call.method == "StartShock")
                shocks.push_back(std::get<std::vector<std::int64_t>>(call.args.at(0)).at(1));
        return shocks;
    }

    // The names of the sounds playing now, in start order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& sound : Engine::AudioController::Instance().PlayerList())
            if (sound) names.push_back(sound->Name());
        return names;
    }

    static platform::Scene& scene() { return *platform::SceneLoading::Active(); }
    platform::GameObject& Make(std::string name, platform::GameObject* parent = nullptr) {
        return scene().CreateObject(
            {.name = std::move(name), .parent = parent ? &parent->GetTransform() : nullptr});
    }

    // Builds the tower of a level as the game screen does: the level's colour pool, row trapInd.
    void BuildTower(int level, int trapInd = 0) {
        auto& game = GameManager::Instance();
        game.m_UserInfo->m_missInd = level;
        game.initGame();
        screen.m_isEnd = false;
        auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/MainGame/TrapGroup_a1");
        ASSERT_TRUE(prefab);
        auto& object = platform::Instantiate(prefab->Root(), &trapHolder->GetTransform());
        object.GetTransform().SetLocalPosition({0.0f, -10.0f, 0.0f});
        tower = object.GetComponent<TrapGroupView>();
        ASSERT_TRUE(tower);
        tower->m_trapInd = trapInd;
        tower->initTrap();
    }
    // Builds, lets a frame pass, starts play and lets the tower settle.
    void StartTower(int level, int trapInd = 0, float settle = 1.0f) {
        BuildTower(level, trapInd);
        Frame();
        tower->addEnd();
        screen.m_ballInd = tower->getActColorInd();
        Run(settle);
    }

    void Frame() { loop.Tick(platform::Time::kFixedDeltaTime); }
    void Run(float seconds) {
        int frames = static_cast<int>(seconds / platform::Time::kFixedDeltaTime + 0.5f);
        for (int i = 0; i < frames; ++i)
            Frame();
    }

    TrapfloorView& Floor(int index) { return *tower->m_floors.at(index); }
    std::vector<TrapView*> Cells(int floor) { return Floor(floor).cells(); }
    std::vector<TrapView*> AllCells() {
        return tower->GetGameObject().GetComponentsInChildren<TrapView>(true);
    }
    int EffectCount(const std::string& name) {
        int n = 0;
        for (platform::Transform* child : screen.m_effBg->Children())
            n += child->GetGameObject().Name() == name;
        return n;
    }
    int Freed() {
        int n = 0;
        for (int count : screen.m_aniNum)
            n += count;
        return n;
    }
};
