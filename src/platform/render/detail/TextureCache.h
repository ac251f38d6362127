// GL textures of the pictures the scene names by resource path, made on first use and kept
// (a missing picture is remembered as white, with one warning). Main thread, current context.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::detail {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of the path; White() for "" or a missing picture.
    GLuint Get(const std::string& path);
    GLuint White() const { return m_white; }

    // Uploads RGBA rows (top row first) into a new texture the caller owns. Pictures drawn
    // smaller than they are need their smaller levels (mipmapped); pictures drawn pixel for
    // pixel, such as texts, do not.
    static GLuint Upload(int width, int height, const void* pixels, bool repeat, bool mipmapped);

private:
    GLuint m_white = 0;
    std::unordered_map<std::string, GLuint> m_textures;
};

}  // namespace platform::detail
