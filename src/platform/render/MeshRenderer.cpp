/*
 * Works out colour, texture and offset at each call and stores nothing, so a change to a field or
 * a swapped material shows at the next call; without a material the renderer's own values stand
 * alone.
 */
#include "platform/render/MeshRenderer.h"

namespace platform {

glm::vec4 MeshRenderer::Color() const {
    if (!m_sharedMaterial) return m_color;
    const platform::Color& c = m_sharedMaterial->GetColor();
    return m_color * glm::vec4(c.r, c.g, c.b, c.a);
}

const std::string& MeshRenderer::TexturePath() const {
    if (!m_texture.empty() || !m_sharedMaterial) return m_texture;
    return m_sharedMaterial->TexturePath();
}

glm::vec2 MeshRenderer::TextureOffset() const {
    return m_sharedMaterial ? m_sharedMaterial->Offset() + m_textureOffset : m_textureOffset;
}

}  // namespace platform
