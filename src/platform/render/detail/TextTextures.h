// The pictures of the UI's texts: each Text widget's lines drawn white by SDL2_ttf into one GL
// texture, remade only when the text, its pixel size, wrap width or alignment changes, and freed
// when the widget was not drawn in a frame.
#pragma once

#include "platform/text/TextLayout.h"

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
class Text;
}

namespace platform::detail {

struct TextPicture {
    GLuint texture = 0;  // 0: nothing to draw
    glm::ivec2 size{0};  // pixels
};

class TextTextures {
public:
    TextTextures() = default;
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The text laid out at pixelSize and wrapped at wrapWidth pixels (0: no limit).
    const TextPicture& Get(const Text& text, int pixelSize, float wrapWidth);
    // Frees the pictures of widgets not asked for since the last call.
    void Sweep();

private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        float wrapWidth = 0;
        int alignment = 0;
        bool used = false;
        TextPicture picture;
    };
    void Make(const Text& text, Entry& entry);

    std::unordered_map<const Text*, Entry> m_entries;
    TextBlock m_block;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace platform::detail
