#include "platform/ui/UiFieldReaders.h"

#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Texture.h"
#include "platform/ui/UiMethods.h"

#include <optional>

namespace platform {

bool FieldReader<glm::vec4>::Read(const nlohmann::json& value, glm::vec4& out, const FileObjects&,
                                  std::string& error) {
    Color color;
    if (!ReadJsonValue(value, color, error)) return false;
    out = {color.r, color.g, color.b, color.a};
    return true;
}

bool FieldReader<Sprite>::Read(const nlohmann::json& value, Sprite& out, const FileObjects&,
                               std::string& error) {
    std::string path;
    if (!ReadJsonValue(value, path, error)) {
        error = "expects a texture's resource path, got " + std::string(value.type_name());
        return false;
    }
    if (path.empty()) {
        out = {};
        return true;
    }
    auto texture = Resources::Load<Texture>(path);
    if (!texture) {
        error = fmt::format("names no texture: \"{}\"", path);
        return false;
    }
    out = {path, texture->Width(), texture->Height()};
    return true;
}

bool FieldReader<UiEvent<>>::Read(const nlohmann::json& value, UiEvent<>& out,
                                  const FileObjects& file, std::string& error) {
    constexpr const char* kForm =
        "a list of {\"ref\": path, \"component\": type, \"method\": name[, \"argument\": int]}";
    if (!value.is_array()) {
        error = fmt::format("expects {}, got {}", kForm, value.type_name());
        return false;
    }
    UiEvent<> read;
    for (size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& item = value[i];
        auto fail = [&](const std::string& why) {
            error = fmt::format("item {} {}", i, why);
            return false;
        };
        if (!item.is_object() || !item.contains("method") || !item["method"].is_string() ||
            !item.contains("component") || !item["component"].is_string())
            return fail(fmt::format("expects {}, got {}", kForm, item.dump()));
        std::optional<int> argument;
        if (item.contains("argument")) {
            int number = 0;
            std::string why;
            if (!ReadJsonValue(item["argument"], number, why)) return fail("argument " + why);
            argument = number;
        }
        nlohmann::json reference = item;
        reference.erase("method");
        reference.erase("argument");
        Object* target = nullptr;
        std::string why;
        if (!ReadReferenceTarget(reference, file, ReferenceKind::Component, target, why))
            return fail(why);
        Component* component = target ? target->AsComponent() : nullptr;
        if (!component) return fail("binds a method to no component");
        auto bound = UiMethods::Bind(*component, item["component"].get<std::string>(),
                                     item["method"].get<std::string>(), argument, why);
        if (!bound) return fail(why);
        read.AddBoundCall(std::move(*bound));
    }
    out = std::move(read);
    return true;
}

}  // namespace platform
