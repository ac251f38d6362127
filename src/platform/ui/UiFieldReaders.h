// How scene and template files give the UI's own field types (forms in docs/ui.md):
//   colour (glm::vec4)  [r, g, b] or [r, g, b, a], channels 0..1
//   Sprite              the texture's resource path, "Texture/Ui/Game/boom_ball"; "" for none
//   UiEvent<>           [{"ref": path, "component": type, "method": name, "argument": 2}, ...]
//                       (argument only for methods taking an int; see UiMethods.h)
#pragma once

#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEvent.h"

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace platform {

template <>
struct FieldReader<glm::vec4> {
    static Result<void> Read(const nlohmann::json& value, glm::vec4& out, const FileObjects& file);
};

template <>
struct FieldReader<Sprite> {
    static Result<void> Read(const nlohmann::json& value, Sprite& out, const FileObjects& file);
};

template <>
struct FieldReader<UiEvent<>> {
    static Result<void> Read(const nlohmann::json& value, UiEvent<>& out, const FileObjects& file);
};

}  // namespace platform
