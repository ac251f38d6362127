#include "platform/resources/Prefab.h"

#include "platform/resources/detail/JsonText.h"
#include "platform/resources/detail/ObjectTree.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace platform {

Prefab::Prefab(std::string path, std::unique_ptr<Scene> objects)
    : Asset(std::move(path)), m_objects(std::move(objects)) {}

Prefab::~Prefab() = default;

std::shared_ptr<Prefab> Prefab::Read(std::string path, std::string_view text,
                                     const ComponentRegistry& registry, std::string& error) {
    std::optional<nlohmann::json> document = ParseJsonText(text, error);
    if (!document) return nullptr;
    auto objects = std::make_unique<Scene>("template " + path);
    if (!BuildTemplateTree(*document, *objects, registry, error)) return nullptr;
    return std::make_shared<Prefab>(std::move(path), std::move(objects));
}

GameObject& Prefab::Root() const {
    return m_objects->Roots().front()->GetGameObject();
}

}  // namespace platform
