// A material loaded from a .mat resource (JSON) or made at run time: colour, texture, texture
// offset, the shader that draws it (empty: the drawer's usual one) and named float and vector
// parameters that the shader reads.
//   {"color": [r, g, b, a], "texture": "Texture/Sky/day", "offset": [x, y], "shader": "UI/Noise",
//    "floats": {"glow": 0.5}, "vectors": {"top": [0.4, 0.7, 1, 1]}}
// Every member is optional; an unknown member is an error. A vector has 2 to 4 numbers; missing
// ones read as 0.
#pragma once

#include "platform/Color.h"
#include "platform/Result.h"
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
    bool HasFloat(std::string_view name) const;
    // Adds the value or replaces the one of that name.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, glm::vec4 value);
};

class Material : public Asset {
public:
    Material(std::string path, Color color, std::string texture, glm::vec2 offset,
             MaterialParameters parameters = {});

    static Result<std::shared_ptr<Material>> Read(std::string path, std::string_view text);

    const Color& GetColor() const { return m_color; }
    // The texture's resource path; empty for an untextured material.
    const std::string& TexturePath() const { return m_texture; }
    const glm::vec2& Offset() const { return m_offset; }
    const MaterialParameters& Parameters() const { return m_parameters; }
    const std::string& Shader() const { return m_shader; }
    void SetShader(std::string shader) { m_shader = std::move(shader); }

    // Parameters change at run time on a material that is not a shared resource (one a
    // component made, or a copy): every user of this material sees the change.
    void SetFloat(std::string_view name, float value) { m_parameters.SetFloat(name, value); }
    void SetVector(std::string_view name, glm::vec4 value) { m_parameters.SetVector(name, value); }

private:
    Color m_color;
    std::string m_texture;
    glm::vec2 m_offset;
    MaterialParameters m_parameters;
    std::string m_shader;
};

}  // namespace platform
