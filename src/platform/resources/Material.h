// A material loaded from a .mat resource (JSON): colour, texture and texture offset.
//   {"color": [r, g, b, a], "texture": "Texture/Sky/day", "offset": [x, y]}
// Every member is optional; an unknown member is an error.
#pragma once

#include "platform/Color.h"
#include "platform/resources/Asset.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Material : public Asset {
public:
    Material(std::string path, Color color, std::string texture, glm::vec2 offset);

    static std::shared_ptr<Material> Read(std::string path, std::string_view text,
                                          std::string& error);

    const Color& GetColor() const { return m_color; }
    // The texture's resource path; empty for an untextured material.
    const std::string& TexturePath() const { return m_texture; }
    const glm::vec2& Offset() const { return m_offset; }

private:
    Color m_color;
    std::string m_texture;
    glm::vec2 m_offset;
};

}  // namespace platform
