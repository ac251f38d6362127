/*
 * Gives out one GL texture per resource path. Get looks the path up in a map and loads the picture
 * only on a miss, while Upload makes the texture itself and, if asked, a chain of halved levels
 * below it. The single white texel made in the constructor stands in for empty paths and failed
 * loads, so several map entries may hold that same texture.
 */
#include "platform/render/detail/TextureCache.h"

#include "platform/Log.h"
#include "platform/render/detail/Mipmaps.h"
#include "platform/resources/Resources.h"

#include <cstdint>
#include <vector>

namespace platform::detail {

TextureCache::TextureCache() {
    const std::uint32_t white = 0xffffffffu;
    m_white = Upload(1, 1, &white, true, false);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &m_white);
    // Paths that failed to load share the white texture, which is already deleted above, so their
    // entries are skipped.
    for (auto& [path, texture] : m_textures)
        if (texture != m_white) glDeleteTextures(1, &texture);
}

GLuint TextureCache::Get(const std::string& path) {
    if (path.empty()) return m_white;
    if (auto found = m_textures.find(path); found != m_textures.end()) return found->second;
    GLuint texture = m_white;
    auto picture = Resources::Load<Texture>(path);
    if (picture && !picture->Pixels().empty())
        texture = Upload(picture->Width(), picture->Height(), picture->Pixels().data(), true, true);
    else
        Log::Warning("render: no picture \"{}\", drawn white", path);
    // A failed load is stored as well, so the next Get of the path neither loads nor warns again.
    m_textures.emplace(path, texture);
    return texture;
}

GLuint TextureCache::Upload(int width, int height, const void* pixels, bool repeat,
                            bool mipmapped) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glm::ivec2 size{width, height};
    std::vector<std::uint8_t> level, next;
    const auto* above = static_cast<const std::uint8_t*>(pixels);
    // The mipmap filter needs levels down to 1x1, or the texture counts as incomplete. A 1x1
    // picture gets no further level.
    for (int index = 1; mipmapped && (size.x > 1 || size.y > 1); ++index) {
        size = HalveRgba(above, size, next);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     next.data());
        // HalveRgba writes into next while it reads from above, so the level just made moves to
        // the other buffer before the next round.
        level.swap(next);
        above = level.data();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

}  // namespace platform::detail
