#include "platform/render/detail/TextureCache.h"

#include "platform/Log.h"
#include "platform/resources/Resources.h"

#include <cstdint>

namespace platform::detail {

TextureCache::TextureCache() {
    const std::uint32_t white = 0xffffffffu;
    m_white = Upload(1, 1, &white, true);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &m_white);
    for (auto& [path, texture] : m_textures)
        if (texture != m_white) glDeleteTextures(1, &texture);
}

GLuint TextureCache::Get(const std::string& path) {
    if (path.empty()) return m_white;
    if (auto found = m_textures.find(path); found != m_textures.end()) return found->second;
    GLuint texture = m_white;
    if (auto picture = Resources::Load<Texture>(path))
        texture = Upload(picture->Width(), picture->Height(), picture->Pixels().data(), true);
    else
        Log::Warning("render: no picture \"{}\", drawn white", path);
    m_textures.emplace(path, texture);
    return texture;
}

GLuint TextureCache::Upload(int width, int height, const void* pixels, bool repeat) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

}  // namespace platform::detail
