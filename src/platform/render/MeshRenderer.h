// Draws a mesh made in code on its object, lit by the scene's light. The colour and texture come
// from the shared material, tinted by the renderer's colour; the renderer's own texture replaces
// the material's when set and its offset adds to the material's (a ball changes its skin so).
#pragma once

#include "platform/render/MeshShape.h"
#include "platform/render/SortedRenderer.h"
#include "platform/resources/Material.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace platform {

class MeshRenderer : public SortedRenderer {
public:
    MeshShape m_mesh;
    std::shared_ptr<const Material> m_sharedMaterial;  // none: plain white
    glm::vec4 m_color{1.0f};
    std::string m_texture;  // resource path; empty: the material's
    glm::vec2 m_textureOffset{0.0f};

    glm::vec4 Color() const;
    const std::string& TexturePath() const;
    glm::vec2 TextureOffset() const;
};

}  // namespace platform
