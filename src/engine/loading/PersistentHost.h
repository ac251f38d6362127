// Components that live from first use to the end of the process on an object of their own.
#pragma once

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"

#include <string>

namespace Engine {

// A new object named name in the running scene, kept across scene switches, carrying a new T.
// Null, with an error line, when no scene runs.
template <class T>
T* CreatePersistent(const std::string& name) {
    platform::Scene* scene = platform::SceneLoading::Active();
    if (!scene) {
        platform::Log::Error("{}: no running scene to live in", name);
        return nullptr;
    }
    platform::GameObject& object = scene->CreateObject({.name = name});
    object.SetDontDestroyOnLoad(true);
    return &object.AddComponent<T>();
}

}  // namespace Engine
