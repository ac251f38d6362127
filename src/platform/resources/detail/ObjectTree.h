// Builds the object nodes of a template or scene file into a scene that is not running (so no
// hooks run), the way docs/templates.md describes them.
#pragma once

#include "platform/Result.h"

#include <nlohmann/json.hpp>

namespace platform {

class ComponentRegistry;
class Scene;

// Builds the document's object nodes as roots of scene, with components from the registry, then
// applies every field; references resolve across all of them. A template document is one node, a
// scene document {"objects": [node, ...]}. A refusal fails with
// "at <JSON pointer> (object <path>[, component <type>]): <problem>"; what was built so far stays
// in the scene, which the caller then discards.
Result<void> BuildTemplateTree(const nlohmann::json& document, Scene& scene,
                               const ComponentRegistry& registry);
Result<void> BuildSceneTree(const nlohmann::json& document, Scene& scene,
                            const ComponentRegistry& registry);

}  // namespace platform
