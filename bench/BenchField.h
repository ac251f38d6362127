// A running "MainGame"-like scene for benchmarks: physics and tweens in the loop, the shipped
// resources, a fresh record store, and a game screen reachable through the menu hub.
#pragma once

#include "gamescreen/MainGameView.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Instantiate.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/tween/TweenPhase.h"
#include "platform/tween/Tweens.h"
#include "playfield/TrapGroupView.h"
#include "rules/GameComponents.h"
#include "rules/GameManager.h"
#include "rules/SaveDataManager.h"
#include "screens/MainMenuView.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// A running scene with physics and tweens, the shipped resources, a fresh record store, and a
// game screen reachable through the menu hub, for as long as it lives.
class BenchField {
public:
    BenchField() {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string and
        // holds the folder's real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "ct-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        m_folder = pattern;
        platform::SetDataFolder(m_folder);
        platform::Preferences::SetCurrent(std::make_unique<platform::Preferences>(m_folder));
        // Dropped here as well as in the destructor, so that state left by code that ran before
        // this field does not reach initGame.
        GameManager::Depose();
        SaveDataManager::Depose();
        platform::SceneLoading::Reset();
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("MainGame"));
        platform::Physics::Install(loop);
        loop.Hooks().tweens = platform::RunTweenPhase;
        platform::SetResourceRoot(CT_SOURCE_DIR "/resources");
        RegisterGameComponents(platform::ComponentRegistry::Global());
        // The fixed seed starts the random sequence at the same point for each field, which keeps
        // measurements comparable.
        platform::Random::Seed(1);

        platform::Scene& scene = *platform::SceneLoading::Active();
        auto& root = scene.CreateObject({.name = "MainGameView"});
        screen = &root.AddComponent<MainGameView>();
        screen->m_effBg =
            &scene.CreateObject({.name = "effBg", .parent = &root.GetTransform()}).GetTransform();
        // The parent under which BuildTower puts its towers.
        holder = &scene.CreateObject({.name = "trapBg", .parent = &root.GetTransform()});
        menu.m_MainGameView = screen;
        MainMenuView::m_this = &menu;
        // Comes last, when the record store, resources, seed, screen and menu hub are all in
        // place.
        GameManager::Instance().initGame();
    }
    // The static pointer goes first, because the menu it points to dies with this object.
    // Scheduler, tweens and resources are shared by the whole process and would otherwise carry
    // over into the next field. The folder is removed last, once the preferences opened on it are
    // no longer current.
    ~BenchField() {
        MainMenuView::m_this = nullptr;
        platform::SceneLoading::Reset();
        platform::Scheduler::Instance().Clear();
        platform::Tweens::Main().KillAll();
        platform::Resources::Clear();
        GameManager::Depose();
        SaveDataManager::Depose();
        platform::Preferences::SetCurrent(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    // Instantiates the tower prefab under holder, initialises it as trap 0 and makes it the
    // screen's current tower. The scene owns it, so the reference is good only while the scene
    // lives. A second call adds another tower beside the first, and the screen then points to the
    // newer one.
    TrapGroupView& BuildTower() {
        auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/MainGame/TrapGroup_a1");
        if (!prefab) std::abort();
        auto& object = platform::Instantiate(prefab->Root(), &holder->GetTransform());
        auto& tower = *object.GetComponent<TrapGroupView>();
        // Set before initTrap, so that the tower already has its index when it is initialised.
        tower.m_trapInd = 0;
        tower.initTrap();
        screen->m_TrapGroupView = &tower;
        return tower;
    }
    // One step of the fixed delta, not of measured time: the number of calls alone decides how far
    // the game has moved on.
    void Frame() { loop.Tick(platform::Time::kFixedDeltaTime); }

    // Level 1 as a player sees it after a few seconds of play: the game's camera and light, the
    // tower started and at rest.
    void StageLevelOne() {
        platform::Scene& scene = *platform::SceneLoading::Active();
        auto& root = screen->GetGameObject();
        // The camera hangs under the rig, so its position below is relative to cameraBg; the
        // screen gets both transforms.
        auto& rig = scene.CreateObject({.name = "cameraBg", .parent = &root.GetTransform()});
        auto& camera = scene.CreateObject({.name = "Camera", .parent = &rig.GetTransform()});
        camera.AddComponent<platform::Camera>().m_fieldOfView = 75.0f;
        camera.GetTransform().SetLocalPosition({0.0f, 2.5f, -23.0f});
        camera.GetTransform().SetLocalEulerAngles({5.0f, 0.0f, 0.0f});
        screen->m_cameraBg = &rig.GetTransform();
        screen->m_Camera = &camera.GetTransform();
        auto& light = scene.CreateObject({.name = "Light"});
        light.AddComponent<platform::Light>();
        light.GetTransform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
        TrapGroupView& tower = BuildTower();
        // Child 0 is the tower just built only if holder was empty before, so call StageLevelOne
        // once on a new field and not after BuildTower.
        holder->GetTransform().GetChild(0).SetLocalPosition({0.0f, -10.0f, 0.0f});
        Frame();
        tower.addEnd();
        tower.setActColor(screen->m_ballInd);
        for (int i = 0; i < 120; ++i)
            Frame();
    }

    // A plain member, not a component in the scene. MainMenuView::m_this points to it, so a field
    // must stay where it was built, and only one may live at a time.
    MainMenuView menu;
    // Owned by the scene, like holder: both dangle once the scene is reset.
    MainGameView* screen = nullptr;
    platform::GameObject* holder = nullptr;
    platform::FrameLoop loop;

private:
    std::filesystem::path m_folder;
};
