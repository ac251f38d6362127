/*
 * Connects the game's own classes to the platform's loaders. Component types go into a registry,
 * and a hook lets view code fetch a template by its path. UseGameResources does both for the
 * global registry and has to run before the first scene is loaded.
 */
#include "critter-tower/GameComponents.h"

#include "effects/EffectsSetup.h"
#include "engine/audio/AudioObject.h"
#include "engine/loading/testdd.h"
#include "gamescreen/MainGameView.h"
#include "platform/BuiltInComponents.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneFiles.h"
#include "playfield/PlayfieldSetup.h"
#include "rules/AppInit.h"
#include "rules/DontDestroyOnSwitch.h"
#include "rules/LoadView.h"
#include "rules/LoadingView.h"
#include "screens/ScreenComponents.h"
#include "services/AndroidHelper.h"
#include "services/StatisticModels.h"
#include "util/Hooks.h"

// A new component class that a scene or template names has to be registered here, directly or
// through one of the group functions.
void RegisterGameComponents(platform::ComponentRegistry& registry) {
    platform::RegisterBuiltInComponents(registry);
    Engine::AudioObject::Register(registry);
    RegisterPlayfieldComponents(registry);
    RegisterEffectsComponents(registry);
    MainGameView::Register(registry);
    AppInit::Register(registry);
    LoadView::Register(registry);
    LoadingView::Register(registry);
    DontDestroyOnSwitch::Register(registry);
    StatisticModels::Register(registry);
    AndroidHelper::Register(registry);
    testdd::Register(registry);
    RegisterScreenComponents(registry);
}

void UseGameResources() {
    RegisterGameComponents(platform::ComponentRegistry::Global());
    platform::UseSceneFiles();
    // The resource cache keeps the template alive.
    Util::Hooks::Installed().viewTemplateSource =
        [](std::string_view path) -> const platform::GameObject* {
        auto prefab = platform::Resources::Load<platform::Prefab>(path);
        // The caller gets a plain pointer that it does not own, or null when the load gives no
        // prefab.
        return prefab ? &prefab->Root() : nullptr;
    };
}
