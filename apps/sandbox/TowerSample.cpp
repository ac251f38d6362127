// The play field's tower alone: built from the first tower template for a level of four colours
// (the most any level has), its floors started as at the start of play and the physics stepping,
// seen through the game's camera and light, with no screen, menu or ball around it. The critters
// of the colour the tower would load next are awake; a drag sideways turns the camera about it.
#include "Sample.h"
#include "SampleParts.h"

#include "platform/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Resources.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "playfield/TemplateCopies.h"
#include "playfield/TrapGroupView.h"
#include "rules/GameManager.h"
#include "rules/UserInfo.h"

#include <optional>

namespace {

constexpr int kLevel = 16;
constexpr int kTemplateRow = 0;
constexpr glm::vec3 kTowerPlace{0.0f, -10.0f, 0.0f};
constexpr const char* kTowerTemplate = "Prefab/MainGame/TrapGroup_a1";

// On the camera rig: a drag across the whole screen's width turns it once about the tower.
class TurnByDrag : public platform::Component {
protected:
    // Every frame: follows the finger while it is down.
    void Update() override {
        if (!platform::Input::PointerPressed()) {
            m_last.reset();
            return;
        }
        const float x = platform::Input::PointerPosition().x;
        if (m_last) {
            m_angle += (x - *m_last) / float(platform::Input::ScreenSize().x) * 360.0f;
            GetTransform().SetLocalEulerAngles({0.0f, m_angle, 0.0f});
        }
        m_last = x;
    }

private:
    float m_angle = 0.0f;
    std::optional<float> m_last;  // where the finger was the frame before
};

bool BuildTower(platform::Scene& scene) {
    std::unique_ptr<platform::Scene> game = LoadGameScene();
    if (!game) return false;
    platform::RenderSettings::SetSkybox(
        platform::Resources::Load<platform::Material>("skybox/def"));
    platform::Transform& world = scene.CreateObject({.name = "GameWorld"}).GetTransform();
    platform::GameObject* rig = CopyFrom(*game, "GameWorld/cameraBg", world, "tower");
    if (!rig || !CopyFrom(*game, "GameWorld/Light", world, "tower")) return false;
    rig->AddComponent<TurnByDrag>();

    // The cells take their colours from the level's pool.
    GameManager& rules = GameManager::Instance();
    rules.m_UserInfo->m_missInd = kLevel;
    rules.initGame();
    platform::Transform& holder =
        scene.CreateObject({.name = "trapBg", .parent = &world}).GetTransform();
    platform::GameObject* copy = SpawnTemplatePlaced(kTowerTemplate, holder, kTowerPlace, {});
    TrapGroupView* tower = copy ? copy->GetComponent<TrapGroupView>() : nullptr;
    if (!tower) {
        platform::Log::Error("the tower sample needs the template {} with a TrapGroupView",
                             kTowerTemplate);
        return false;
    }
    tower->m_trapInd = kTemplateRow;
    tower->initTrap();
    // As in the game, play starts a frame after the build, once every cell has started.
    tower->Invoke("start", 0.0f, [tower = platform::Ref<TrapGroupView>(tower)] {
        if (!tower) return;
        tower->addEnd();
        tower->setActColor(tower->getActColorInd());
    });
    return true;
}

const SampleRegistrar kRegistrar({.name = "tower",
                                  .summary = "the tower alone under physics, its floors started, "
                                             "as the game's camera sees it",
                                  .build = BuildTower});

}  // namespace
