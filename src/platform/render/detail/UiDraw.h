// Draws the UI over the frame in canvas order (UiDrawList): images whole, radially filled or
// sliced, and texts from their cached pictures. Triangles of the same picture go out in one draw.
#pragma once

#include "platform/render/detail/GlProgram.h"
#include "platform/render/detail/TextTextures.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiDrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace platform {
class Image;
class Material;
class Scene;
class Text;
}  // namespace platform

namespace platform::detail {

class TextureCache;

class UiDraw {
public:
    explicit UiDraw(bool es);
    ~UiDraw();
    UiDraw(const UiDraw&) = delete;
    UiDraw& operator=(const UiDraw&) = delete;

    void Draw(const Scene& scene, glm::ivec2 size, TextureCache& textures);

private:
    struct Vertex {
        glm::vec2 position;  // normalised device coordinates
        glm::vec2 uv;
        glm::vec4 color;
    };

    void DrawImage(const UiDrawItem& item, const Image& image, TextureCache& textures);
    // The image's quad less the hole its guidance effect leaves clear: the frame around it.
    void DrawAroundHole(glm::vec2 half, const Image& image);
    void DrawSliced(const UiDrawItem& item, const Image& image);
    void DrawText(const UiDrawItem& item, const Text& text);
    // A text reshaped by its mesh modifiers: its picture cut into one quad per character.
    void DrawTextMesh(const UiDrawItem& item, const Text& text);
    // Switches to the shader of the material's effect for the next triangles; false for none.
    bool UseEffect(const Material* material);
    // A quad of the item's local rect [low, high] with uvs [uvLow, uvHigh].
    void Quad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh, glm::vec4 color);
    void Use(GLuint texture);
    // Cuts the next triangles to the clip (none for the unbounded one).
    void UseClip(const UiClip& clip);
    void Flush();
    glm::vec2 ToDevice(glm::vec2 local) const;

    static constexpr std::size_t kEffects = 4;  // none, noise, rect and circle guidance
    // One shader per effect, none first: a software GL runs every branch of a shader for every
    // pixel, so an effect chosen at run time made each UI pixel pay for all of them.
    std::array<GlProgram, kEffects> m_programs;
    GLuint m_vao = 0, m_buffer = 0;
    std::size_t m_capacity = 0;
    TextTextures m_texts;
    std::vector<UiDrawItem> m_items;
    std::vector<Vertex> m_vertices;
    std::vector<glm::vec2> m_fan;
    std::vector<UiVertex> m_textMesh;
    glm::vec2 m_screen{0.0f};
    GLuint m_texture = 0;
    UiClip m_clip;
    glm::ivec2 m_origin{0};  // of the viewport, in window pixels
    // For the item being drawn: local units to device coordinates.
    glm::mat4 m_toDevice{1.0f};
    glm::vec2 m_size{0.0f};
    float m_scale = 1.0f;
};

}  // namespace platform::detail
