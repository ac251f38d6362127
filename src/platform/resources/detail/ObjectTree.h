// Builds the object nodes of a template or scene file into a scene that is not running (so no
// hooks run), the way docs/templates.md describes them.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

class ComponentRegistry;
class Scene;

// Builds the document's object nodes as roots of scene, with components from the registry, then
// applies every field; references resolve across all of them. A template document is one node, a
// scene document {"objects": [node, ...]}. On a refusal returns false and sets error to
// "at <JSON pointer> (object <path>[, component <type>]): <problem>"; what was built so far stays
// in the scene, which the caller then discards.
bool BuildTemplateTree(const nlohmann::json& document, Scene& scene,
                       const ComponentRegistry& registry, std::string& error);
bool BuildSceneTree(const nlohmann::json& document, Scene& scene, const ComponentRegistry& registry,
                    std::string& error);

}  // namespace platform
