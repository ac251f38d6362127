#include "platform/resources/SceneFile.h"

#include "platform/resources/detail/JsonText.h"
#include "platform/resources/detail/ObjectTree.h"
#include "platform/scene/Scene.h"

namespace platform {

SceneFile::SceneFile(std::string path, nlohmann::json document)
    : Asset(std::move(path)), m_document(std::move(document)) {}

std::shared_ptr<SceneFile> SceneFile::Read(std::string path, std::string_view text,
                                           const ComponentRegistry& registry, std::string& error) {
    std::optional<nlohmann::json> document = ParseJsonText(text, error);
    if (!document) return nullptr;
    auto file = std::make_shared<SceneFile>(std::move(path), std::move(*document));
    if (!file->Build(registry, error)) return nullptr;
    return file;
}

std::string SceneFile::Name() const {
    size_t slash = Path().rfind('/');
    return slash == std::string::npos ? Path() : Path().substr(slash + 1);
}

std::unique_ptr<Scene> SceneFile::Build(const ComponentRegistry& registry,
                                        std::string& error) const {
    auto scene = std::make_unique<Scene>(Name());
    if (!BuildSceneTree(m_document, *scene, registry, error)) return nullptr;
    return scene;
}

}  // namespace platform
