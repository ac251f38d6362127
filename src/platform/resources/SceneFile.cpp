/*
 * Keeps the parsed JSON of a scene and builds a new, independent Scene from it on each Build call.
 * Read does one trial build, so a bad document is refused at load time. Build takes the registry
 * anew each time, so callers still check its result.
 */
#include "platform/resources/SceneFile.h"

#include "platform/resources/detail/JsonText.h"
#include "platform/resources/detail/ObjectTree.h"
#include "platform/scene/Scene.h"

namespace platform {

SceneFile::SceneFile(std::string path, nlohmann::json document)
    : Asset(std::move(path)), m_document(std::move(document)) {}

Result<std::shared_ptr<SceneFile>> SceneFile::Read(std::string path, std::string_view text,
                                                   const ComponentRegistry& registry) {
    Result<nlohmann::json> document = ParseJsonText(text);
    if (!document.Ok()) return Fail(document.Error());
    auto file = std::make_shared<SceneFile>(std::move(path), std::move(document).Value());
    // The built scene is discarded at once; only success or the error matters here.
    if (Result<std::unique_ptr<Scene>> built = file->Build(registry); !built.Ok())
        return Fail(built.Error());
    return file;
}

// "Menus/Main" gives "Main"; a path without a slash is returned whole.
std::string SceneFile::Name() const {
    size_t slash = Path().rfind('/');
    return slash == std::string::npos ? Path() : Path().substr(slash + 1);
}

Result<std::unique_ptr<Scene>> SceneFile::Build(const ComponentRegistry& registry) const {
    auto scene = std::make_unique<Scene>(Name());
    if (Result<void> built = BuildSceneTree(m_document, *scene, registry); !built.Ok())
        return Fail(built.Error());
    return scene;
}

}  // namespace platform
