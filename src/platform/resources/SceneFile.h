// A scene loaded from a .scene resource: the checked document, from which each load of the scene
// builds a fresh Scene.
#pragma once

#include "platform/Result.h"
#include "platform/resources/Asset.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class ComponentRegistry;
class Scene;

class SceneFile : public Asset {
public:
    SceneFile(std::string path, nlohmann::json document);

    // Parses the document and builds it once to check it; fails naming the place on refusal.
    static Result<std::shared_ptr<SceneFile>> Read(std::string path, std::string_view text,
                                                   const ComponentRegistry& registry);

    // The scene's name: the last name of its resource path.
    std::string Name() const;
    // A new scene with the file's objects, not running yet (the caller starts it); fails on
    // refusal.
    Result<std::unique_ptr<Scene>> Build(const ComponentRegistry& registry) const;

private:
    nlohmann::json m_document;
};

}  // namespace platform
