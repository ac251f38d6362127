// The scene side of the framework's toolbox: a delayed action, a child looked up by name and
// destruction with an optional release of unused assets. Main thread only.
#pragma once

#include "platform/run/Coroutine.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <string_view>

namespace Engine::SystemManager {

// A stepwise task that waits the seconds (scaled time), then runs the action once; start it on
// a host component.
platform::Task DelayToAction(std::function<void()> action, float seconds);
// The first direct child of parent whose name equals name exactly; null when there is none.
platform::GameObject* GetChildrenByName(platform::GameObject& parent, std::string_view name);
// Destroys the object at the end of the frame; with unloadUnused, then releases the loaded
// resources that nothing holds any more.
void DestroySceneObject(platform::GameObject& object, bool unloadUnused);
// The same, destroying at once.
void DestroyImmediate(platform::GameObject& object, bool unloadUnused);

}  // namespace Engine::SystemManager
