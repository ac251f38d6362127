// Template (.prefab) and scene (.scene) text as the resource loader reads it, with every component
// type of the game registered: each either builds or is refused with an error text. The resource
// root is a folder that does not exist, so a sprite path names no texture.
#include "critter-tower/GameComponents.h"
#include "platform/Paths.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/SceneFile.h"
#include "platform/scene/Scene.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::SetResourceRoot(std::filesystem::temp_directory_path() /
                              ("ct-fuzz-no-resources-" + std::to_string(::getpid())));
    RegisterGameComponents(platform::ComponentRegistry::Global());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto& registry = platform::ComponentRegistry::Global();

    auto prefab = platform::Prefab::Read("Prefabs/Fuzz", text, registry);
    if (prefab.Ok() ? !prefab.Value() : prefab.Error().empty()) std::abort();
    if (prefab.Ok()) (void)prefab.Value()->Root();

    auto scene = platform::SceneFile::Read("Scenes/Fuzz", text, registry);
    if (scene.Ok() ? !scene.Value() : scene.Error().empty()) std::abort();
    if (scene.Ok() && !scene.Value()->Build(registry).Ok()) std::abort();
    return 0;
}
