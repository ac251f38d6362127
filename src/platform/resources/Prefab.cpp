/*
 * Builds an object template from JSON text and keeps it in a Scene that the prefab owns. The
 * Prefab is made only after parsing and building succeed, so a failure yields an error and no
 * half-built template.
 */
#include "platform/resources/Prefab.h"

#include "platform/resources/detail/JsonText.h"
#include "platform/resources/detail/ObjectTree.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace platform {

Prefab::Prefab(std::string path, std::unique_ptr<Scene> objects)
    : Asset(std::move(path)), m_objects(std::move(objects)) {}

// Defined here because the header only declares Scene, and unique_ptr needs the full type to
// delete it.
Prefab::~Prefab() = default;

Result<std::shared_ptr<Prefab>> Prefab::Read(std::string path, std::string_view text,
                                             const ComponentRegistry& registry) {
    Result<nlohmann::json> document = ParseJsonText(text);
    if (!document.Ok()) return Fail(document.Error());
    auto objects = std::make_unique<Scene>("template " + path);
    if (Result<void> built = BuildTemplateTree(document.Value(), *objects, registry); !built.Ok())
        return Fail(built.Error());
    return std::make_shared<Prefab>(std::move(path), std::move(objects));
}

// front() requires at least one root in the scene.
GameObject& Prefab::Root() const {
    return m_objects->Roots().front()->GetGameObject();
}

}  // namespace platform
