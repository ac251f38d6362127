/*
 * Turns the JSON text of a material into a Material and looks up and changes its named parameters.
 * Material::Read parses the text and hands each member to a reader chosen by its key; ReadNamed
 * does the same one level down for the two parameter lists. An error travels up as text and each
 * level puts its own key in front, so the final message names the place. The lists are searched
 * from the front, so the first entry of a name wins.
 */
#include "platform/resources/Material.h"

#include "platform/Log.h"
#include "platform/resources/detail/JsonText.h"

namespace platform {
namespace {

// Components the array leaves out stay 0: [0.4, 0.7] gives (0.4, 0.7, 0, 0). out is assigned only
// after every number has passed.
Result<void> ReadVector(const nlohmann::json& value, glm::vec4& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 4)
        return Fail("expects an array of 2 to 4 numbers");
    glm::vec4 vector{0.0f};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return Fail("expects an array of 2 to 4 numbers");
        vector[int(i)] = value[i].get<float>();
    }
    out = vector;
    return {};
}

// {"name": value, ...} into a list of named values.
template <class T, class ReadOne>
Result<void> ReadNamed(const nlohmann::json& value, std::vector<std::pair<std::string, T>>& out,
                       ReadOne readOne) {
    if (!value.is_object()) return Fail(std::string("expects an object, got ") + value.type_name());
    for (const auto& [name, item] : value.items()) {
        T read{};
        // The leading '/' tells Material::Read that this message continues its path.
        if (Result<void> one = readOne(item, read); !one.Ok())
            return Fail(fmt::format("/{}: {}", JsonPointerToken(name), one.Error()));
        // Appending without a search is enough here: a parsed JSON object holds each key once.
        out.emplace_back(name, read);
    }
    return {};
}

// ReadJsonValue accepts several target types, so its bare name cannot be passed as ReadOne; this
// wrapper fixes the type to float.
Result<void> ReadFloat(const nlohmann::json& value, float& out) {
    return ReadJsonValue(value, out);
}

}  // namespace

float MaterialParameters::Float(std::string_view name, float fallback) const {
    for (const auto& [key, value] : floats)
        if (key == name) return value;
    return fallback;
}

glm::vec4 MaterialParameters::Vector(std::string_view name, glm::vec4 fallback) const {
    for (const auto& [key, value] : vectors)
        if (key == name) return value;
    return fallback;
}

// Tells a stored value from a fallback that happens to equal it, which Float cannot do.
bool MaterialParameters::HasFloat(std::string_view name) const {
    for (const auto& entry : floats)
        if (entry.first == name) return true;
    return false;
}

// Replaces in place so that a name keeps a single entry; Float would never reach a second one.
void MaterialParameters::SetFloat(std::string_view name, float value) {
    for (auto& [key, stored] : floats)
        if (key == name) {
            stored = value;
            return;
        }
    floats.emplace_back(std::string(name), value);
}

void MaterialParameters::SetVector(std::string_view name, glm::vec4 value) {
    for (auto& [key, stored] : vectors)
        if (key == name) {
            stored = value;
            return;
        }
    vectors.emplace_back(std::string(name), value);
}

Material::Material(std::string path, Color color, std::string texture, glm::vec2 offset,
                   MaterialParameters parameters)
    : Asset(std::move(path)),
      m_color(color),
      m_texture(std::move(texture)),
      m_offset(offset),
      m_parameters(std::move(parameters)) {}

Result<std::shared_ptr<Material>> Material::Read(std::string path, std::string_view text) {
    Result<nlohmann::json> parsed = ParseJsonText(text);
    if (!parsed.Ok()) return Fail(parsed.Error());
    const nlohmann::json& json = parsed.Value();
    if (!json.is_object()) return Fail("at /: a material is a JSON object");
    // Members the file omits keep these values, so {} gives a white, untextured material with no
    // offset.
    Color color{1, 1, 1, 1};
    std::string texture, shader;
    glm::vec2 offset{0, 0};
    MaterialParameters parameters;
    for (const auto& [key, value] : json.items()) {
        const Result<void> read = key == "color"     ? ReadJsonValue(value, color)
                                  : key == "texture" ? ReadJsonValue(value, texture)
                                  : key == "offset"  ? ReadJsonValue(value, offset)
                                  : key == "shader"  ? ReadJsonValue(value, shader)
                                  : key == "floats" ? ReadNamed(value, parameters.floats, ReadFloat)
                                  : key == "vectors"
                                      ? ReadNamed(value, parameters.vectors, ReadVector)
                                      : Fail("unknown member");
        // A nested error already starts with '/', so it is joined without a colon: "top" with one
        // number under "vectors" gives "at /vectors/top: expects an array of 2 to 4 numbers",
        // while a misspelt "colour" gives "at /colour: unknown member".
        if (!read.Ok())
            return Fail(fmt::format("at /{}{}{}", JsonPointerToken(key),
                                    read.Error().starts_with('/') ? "" : ": ", read.Error()));
    }
    auto material = std::make_shared<Material>(std::move(path), color, std::move(texture), offset,
                                               std::move(parameters));
    // The constructor takes no shader, so it is set afterwards.
    material->SetShader(std::move(shader));
    return material;
}

}  // namespace platform
