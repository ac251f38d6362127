#include "platform/resources/Material.h"

#include "platform/Log.h"
#include "platform/resources/detail/JsonText.h"

namespace platform {

Material::Material(std::string path, Color color, std::string texture, glm::vec2 offset)
    : Asset(std::move(path)), m_color(color), m_texture(std::move(texture)), m_offset(offset) {}

std::shared_ptr<Material> Material::Read(std::string path, std::string_view text,
                                         std::string& error) {
    std::optional<nlohmann::json> json = ParseJsonText(text, error);
    if (!json) return nullptr;
    if (!json->is_object()) {
        error = "at /: a material is a JSON object";
        return nullptr;
    }
    Color color{1, 1, 1, 1};
    std::string texture;
    glm::vec2 offset{0, 0};
    for (const auto& [key, value] : json->items()) {
        std::string problem;
        bool ok = key == "color"     ? ReadJsonValue(value, color, problem)
                  : key == "texture" ? ReadJsonValue(value, texture, problem)
                  : key == "offset"  ? ReadJsonValue(value, offset, problem)
                                     : (problem = "unknown member", false);
        if (!ok) {
            error = fmt::format("at /{}: {}", JsonPointerToken(key), problem);
            return nullptr;
        }
    }
    return std::make_shared<Material>(std::move(path), color, std::move(texture), offset);
}

}  // namespace platform
