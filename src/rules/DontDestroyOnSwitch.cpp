#include "rules/DontDestroyOnSwitch.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void DontDestroyOnSwitch::Register(platform::ComponentRegistry& registry) {
    registry.Add<DontDestroyOnSwitch>("DontDestroyOnSwitch");
}

void DontDestroyOnSwitch::Awake() {
    platform::GameObject& object = GetGameObject();
    // Only whole trees move between scenes; a child goes with its root or not at all.
    if (object.GetTransform().Parent())
        platform::Log::Warning("\"{}\" is not a root object: it does not survive scene loads",
                               object.Name());
    object.SetDontDestroyOnLoad(true);
}
