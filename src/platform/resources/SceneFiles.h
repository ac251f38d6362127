// Scenes as data: the scene named N is the resource "Scenes/N" (a .scene file).
#pragma once

#include <memory>
#include <string_view>

namespace platform {

class Scene;

// A new, not yet running scene from "Scenes/<name>", or null (with an error log naming the file
// and the place) when there is no such scene or its file is refused.
std::unique_ptr<Scene> LoadSceneFile(std::string_view name);

// Makes LoadSceneFile the loader of SceneLoading (Load, LoadAsync).
void UseSceneFiles();

}  // namespace platform
