// A material loaded from a .mat resource (JSON): colour, texture, texture offset and named float
// and vector parameters that a shader reads.
//   {"color": [r, g, b, a], "texture": "Texture/Sky/day", "offset": [x, y],
//    "floats": {"glow": 0.5}, "vectors": {"top": [0.4, 0.7, 1, 1]}}
// Every member is optional; an unknown member is an error. A vector has 2 to 4 numbers; missing
// ones read as 0.
#pragma once

#include "platform/Color.h"
#include "platform/resources/Asset.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct MaterialParameters {
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, glm::vec4>> vectors;

    // The named value, or the fallback when the material has none.
    float Float(std::string_view name, float fallback) const;
    glm::vec4 Vector(std::string_view name, glm::vec4 fallback) const;
};

class Material : public Asset {
public:
    Material(std::string path, Color color, std::string texture, glm::vec2 offset,
             MaterialParameters parameters = {});

    static std::shared_ptr<Material> Read(std::string path, std::string_view text,
                                          std::string& error);

    const Color& GetColor() const { return m_color; }
    // The texture's resource path; empty for an untextured material.
    const std::string& TexturePath() const { return m_texture; }
    const glm::vec2& Offset() const { return m_offset; }
    const MaterialParameters& Parameters() const { return m_parameters; }

private:
    Color m_color;
    std::string m_texture;
    glm::vec2 m_offset;
    MaterialParameters m_parameters;
};

}  // namespace platform
