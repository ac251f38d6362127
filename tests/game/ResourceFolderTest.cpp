// Every template and scene of the game's resource folder loads: no unknown component or field, no
// wrong value, no dangling reference.
#include "critter-tower/GameComponents.h"
#include "platform/Paths.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ResourceFolderTest, EveryTemplateAndSceneLoads) {
    const std::filesystem::path root = CT_SOURCE_DIR "/resources";
    // The registry and Resources are reached through static calls, so this setup is shared by the
    // whole process; the component types are registered before the first load needs them.
    RegisterGameComponents(platform::ComponentRegistry::Global());
    platform::SetResourceRoot(root);
    platform::Resources::Clear();
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string extension = entry.path().extension().string();
        if (extension != ".prefab" && extension != ".scene") continue;
        // The file Prefab/MainGame/TrapA.prefab becomes "Prefab/MainGame/TrapA". The extension is
        // gone from the path, so kind has to tell a template from a scene.
        std::string path = entry.path().lexically_relative(root).replace_extension().string();
        auto kind = extension == ".prefab" ? platform::ResourceKind::Template
                                           : platform::ResourceKind::Scene;
        platform::Resources::Entry result = platform::Resources::TryLoad(path, kind);
        // EXPECT, not ASSERT, so one run reports each broken file with its error.
        EXPECT_TRUE(result.asset) << result.error;
        ++checked;
    }
    // A root with no matching files would otherwise pass without loading anything.
    EXPECT_GE(checked, 2) << "the start scene and \"MainGame\" at least";
    platform::Resources::Clear();
}

}  // namespace
