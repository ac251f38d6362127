/*
 * Turns the JSON text of a material into a Material, and looks up or replaces its named
 * parameters. Material::Read parses the text, sends each top-level member to the reader for its
 * key and makes the object only once all have passed, so a refused text gives null and an error,
 * not a half-filled material. Parameters are kept in plain lists searched from the front, so the
 * first entry of a name wins; the setters replace that entry or append a new one.
 */
#include "platform/resources/Material.h"

#include "platform/Log.h"
#include "platform/resources/detail/JsonText.h"

namespace platform {
namespace {

// Components the array leaves out stay 0: [0.4, 0.7] gives (0.4, 0.7, 0, 0). out is written only
// after each element has passed, so a refusal leaves it unchanged.
bool ReadVector(const nlohmann::json& value, glm::vec4& out, std::string& error) {
    if (!value.is_array() || value.size() < 2 || value.size() > 4) {
        error = "expects an array of 2 to 4 numbers";
        return false;
    }
    glm::vec4 vector{0.0f};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            error = "expects an array of 2 to 4 numbers";
            return false;
        }
        vector[int(i)] = value[i].get<float>();
    }
    out = vector;
    return true;
}

// {"name": value, ...} into a list of named values.
template <class T, class ReadOne>
bool ReadNamed(const nlohmann::json& value, std::vector<std::pair<std::string, T>>& out,
               std::string& error, ReadOne readOne) {
    if (!value.is_object()) {
        error = std::string("expects an object, got ") + value.type_name();
        return false;
    }
    for (const auto& [name, item] : value.items()) {
        T read{};
        if (!readOne(item, read, error)) {
            // The item's message gets its name in front as a JSON pointer step. If "glow" holds
            // true, the text becomes "/glow: expects a number, got boolean".
            error = fmt::format("/{}: {}", JsonPointerToken(name), error);
            return false;
        }
        // Items read before a failing one stay in out, so a caller must discard the list on false,
        // as Material::Read does.
        out.emplace_back(name, read);
    }
    return true;
}

// Pins down the float overload of ReadJsonValue, since an overloaded name cannot be passed to
// ReadNamed as readOne.
bool ReadFloat(const nlohmann::json& value, float& out, std::string& error) {
    return ReadJsonValue(value, out, error);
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

bool MaterialParameters::HasFloat(std::string_view name) const {
    for (const auto& entry : floats)
        if (entry.first == name) return true;
    return false;
}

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

std::shared_ptr<Material> Material::Read(std::string path, std::string_view text,
                                         std::string& error) {
    std::optional<nlohmann::json> json = ParseJsonText(text, error);
    if (!json) return nullptr;
    if (!json->is_object()) {
        error = "at /: a material is a JSON object";
        return nullptr;
    }
    // What a material has when its members are absent: opaque white, no texture, no offset.
    Color color{1, 1, 1, 1};
    std::string texture, shader;
    glm::vec2 offset{0, 0};
    MaterialParameters parameters;
    for (const auto& [key, value] : json->items()) {
        std::string problem;
        // Only the branch of the matching key runs. The last one uses the comma operator to set
        // the problem and still yield false.
        bool ok = key == "color"     ? ReadJsonValue(value, color, problem)
                  : key == "texture" ? ReadJsonValue(value, texture, problem)
                  : key == "offset"  ? ReadJsonValue(value, offset, problem)
                  : key == "shader"  ? ReadJsonValue(value, shader, problem)
                  : key == "floats"  ? ReadNamed(value, parameters.floats, problem, ReadFloat)
                  : key == "vectors" ? ReadNamed(value, parameters.vectors, problem, ReadVector)
                                     : (problem = "unknown member", false);
        if (!ok) {
            // A problem from inside floats or vectors starts with a slash and continues the
            // pointer, as in "at /floats/glow: expects a number". Others need the colon added
            // here, as in "at /color: expects a colour".
            error = fmt::format("at /{}{}{}", JsonPointerToken(key),
                                problem.starts_with('/') ? "" : ": ", problem);
            return nullptr;
        }
    }
    auto material = std::make_shared<Material>(std::move(path), color, std::move(texture), offset,
                                               std::move(parameters));
    // The constructor takes no shader, so it is set afterwards; it stays empty when the text names
    // none.
    material->SetShader(std::move(shader));
    return material;
}

}  // namespace platform
