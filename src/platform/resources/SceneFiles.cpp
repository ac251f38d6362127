/*
 * Connects scene names to .scene resources. LoadSceneFile takes the cached SceneFile and builds a
 * separate Scene from it per call, so scenes loaded twice share no objects through it.
 */
#include "platform/resources/SceneFiles.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"

namespace platform {

std::unique_ptr<Scene> LoadSceneFile(std::string_view name) {
    std::string path = "Scenes/" + std::string(name);
    Resources::Entry loaded = Resources::TryLoad(path, ResourceKind::Scene);
    const std::string file = (ResourceRoot() / (path + ".scene")).string();
    if (!loaded.asset) {
        // An empty error means the file is missing, which TryLoad does not log; a refusal was
        // logged when it was first read.
        if (loaded.error.empty()) Log::Error("no scene \"{}\": no file {}", name, file);
        return nullptr;
    }
    // The cast relies on ResourceKind::Scene files loading as SceneFile.
    Result<std::unique_ptr<Scene>> scene =
        static_cast<const SceneFile&>(*loaded.asset).Build(ComponentRegistry::Global());
    if (!scene.Ok()) {
        Log::Error("cannot load scene \"{}\" from {}: {}", name, file, scene.Error());
        return nullptr;
    }
    return std::move(scene).Value();
}

void UseSceneFiles() {
    SceneLoading::SetLoader(LoadSceneFile);
}

}  // namespace platform
