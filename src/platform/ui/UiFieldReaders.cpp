/*
 * Converts JSON values into colours, sprites and lists of bound method calls. Each reader assigns
 * its result only once the whole value has been read, so a failure returns a message and leaves
 * the field as it was. Event items take the longest path: the reference is resolved to a
 * component, then UiMethods turns the names into a call.
 */
#include "platform/ui/UiFieldReaders.h"

#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Texture.h"
#include "platform/ui/UiMethods.h"

#include <optional>

namespace platform {

Result<void> FieldReader<glm::vec4>::Read(const nlohmann::json& value, glm::vec4& out,
                                          const FileObjects&) {
    Color color;
    if (Result<void> read = ReadJsonValue(value, color); !read.Ok()) return read;
    out = {color.r, color.g, color.b, color.a};
    return {};
}

Result<void> FieldReader<Sprite>::Read(const nlohmann::json& value, Sprite& out,
                                       const FileObjects&) {
    std::string path;
    if (!ReadJsonValue(value, path).Ok())
        return Fail("expects a texture's resource path, got " + std::string(value.type_name()));
    // An empty path is a valid value that clears the sprite, unlike a path that loads no texture,
    // which is an error.
    if (path.empty()) {
        out = {};
        return {};
    }
    auto texture = Resources::Load<Texture>(path);
    if (!texture) return Fail(fmt::format("names no texture: \"{}\"", path));
    // The sprite's dimensions come from the texture, so it has to be loaded here, not just named.
    out = {path, texture->Width(), texture->Height()};
    return {};
}

Result<void> FieldReader<UiEvent<>>::Read(const nlohmann::json& value, UiEvent<>& out,
                                          const FileObjects& file) {
    constexpr const char* kForm =
        "a list of {\"ref\": path, \"component\": type, \"method\": name[, \"argument\": int]}";
    if (!value.is_array()) return Fail(fmt::format("expects {}, got {}", kForm, value.type_name()));
    // Collected apart from out, so one bad item does not leave a half-filled event. An empty list
    // is accepted and gives an event with no bound calls.
    UiEvent<> read;
    for (size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& item = value[i];
        // Items count from 0 in messages: the second one is reported as item 1.
        auto fail = [&](const std::string& why) { return Fail(fmt::format("item {} {}", i, why)); };
        if (!item.is_object() || !item.contains("method") || !item["method"].is_string() ||
            !item.contains("component") || !item["component"].is_string())
            return fail(fmt::format("expects {}, got {}", kForm, item.dump()));
        // Optional, because a given 0 differs from no argument: Bind refuses the first for a
        // method without parameters and the second for one that takes an int.
        std::optional<int> argument;
        if (item.contains("argument")) {
            int number = 0;
            if (Result<void> numberRead = ReadJsonValue(item["argument"], number); !numberRead.Ok())
                return fail("argument " + numberRead.Error());
            argument = number;
        }
        // A copy without the binding's own keys, leaving just the part that describes the
        // reference.
        nlohmann::json reference = item;
        reference.erase("method");
        reference.erase("argument");
        Result<Object*> target = ReadReferenceTarget(reference, file, ReferenceKind::Component);
        if (!target.Ok()) return fail(target.Error());
        // A reference may resolve to null without an error, but a call needs a target.
        Component* component = target.Value() ? target.Value()->AsComponent() : nullptr;
        if (!component) return fail("binds a method to no component");
        auto bound = UiMethods::Bind(*component, item["component"].get<std::string>(),
                                     item["method"].get<std::string>(), argument);
        if (!bound.Ok()) return fail(bound.Error());
        read.AddBoundCall(std::move(bound).Value());
    }
    // UiEvent declares only copy operations, so this copies the bound calls and also clears any
    // run-time listeners out had.
    out = std::move(read);
    return {};
}

}  // namespace platform
