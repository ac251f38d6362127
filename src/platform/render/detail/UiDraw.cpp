/*
 * Turns the scene's UI items into triangles in device coordinates and sends them to GL in batches.
 * For each item, Draw first sets the scale, clip and matrix that the drawing methods then read
 * from members. Triangles gather in m_vertices until the texture, clip or shader has to change;
 * the waiting ones are then flushed under the old state before the new one is set. Items keep
 * their list order, since later ones blend over earlier ones.
 */
#include "platform/render/detail/UiDraw.h"

#include "platform/render/detail/DrawnColor.h"
#include "platform/render/detail/OverlayHole.h"
#include "platform/render/detail/Shaders.h"
#include "platform/render/detail/TextureCache.h"
#include "platform/resources/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RadialFill.h"
#include "platform/ui/SlicedImage.h"
#include "platform/ui/Text.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstddef>
#include <optional>

namespace platform::detail {
namespace {

// Light text gets a soft dark shadow, so it reads on any picture behind it.
constexpr glm::vec2 kShadowOffset{2.0f, -3.0f};  // canvas units
// Multiplied by the text's own alpha, so a fading text takes its shadow with it.
constexpr float kShadowAlpha = 0.35f;

// Weighs the channels by how bright they look: yellow gives 0.3 + 0.59 = 0.89 and is light, pure
// green gives 0.59 and is not. Alpha plays no part.
bool IsLight(glm::vec4 color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.6f;
}

// The UI shader's effect of a material's shader name; 0 for none or an unknown one.
int EffectOf(const Material* material) {
    if (!material) return 0;
    // The number is both the index into m_programs and the EFFECT value that program is built
    // with, so the constructor's list must keep this order.
    const std::string& shader = material->Shader();
    return shader == "UI/Noise"            ? 1
           : shader == "UI/RectGuidance"   ? 2
           : shader == "UI/CircleGuidance" ? 3
                                           : 0;
}

// Where the material's guidance effect leaves the screen as it is, in canvas units.
std::optional<Box> HoleOf(const Material* material) {
    int effect = EffectOf(material);
    // A null material has effect 0 and leaves here, so the dereference below is reached only with
    // a material.
    if (effect != 2 && effect != 3) return std::nullopt;
    return ClearHole(effect == 2 ? HoleShape::Rect : HoleShape::Circle, material->Parameters());
}

}  // namespace

UiDraw::UiDraw(bool es)
    : m_programs{GlProgram(es, shaders::kUiVertex, shaders::kUiFragment, "#define EFFECT 0\n"),
                 GlProgram(es, shaders::kUiVertex, shaders::kUiFragment, "#define EFFECT 1\n"),
                 GlProgram(es, shaders::kUiVertex, shaders::kUiFragment, "#define EFFECT 2\n"),
                 GlProgram(es, shaders::kUiVertex, shaders::kUiFragment, "#define EFFECT 3\n")} {
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_buffer);
    // Each glVertexAttribPointer call below ties its attribute to the buffer bound at that moment.
    // The vertex array remembers this, so Flush can give the same buffer new storage without
    // describing the layout again.
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

UiDraw::~UiDraw() {
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_vao);
}

void UiDraw::Draw(const Scene& scene, glm::ivec2 size, TextureCache& textures) {
    CollectUiDrawList(scene, m_items);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: a half-opaque pixel over an opaque
    // one gives 0.5 + 1 * 0.5 = 1. With the colour factors it would give 0.25 + 0.5 = 0.75 and
    // leave a see-through spot in the target.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_programs[0].Use();
    glActiveTexture(GL_TEXTURE0);
    m_vertices.clear();
    m_texture = 0;
    glm::vec2 screen(size);
    m_screen = screen;
    // The scissor box is given in window pixels, and the viewport need not start at the window's
    // corner.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    m_origin = {viewport[0], viewport[1]};
    for (const UiDrawItem& item : m_items) {
        // Set before UseClip, which turns the clip's canvas units into pixels with it. Triangles
        // still waiting are already in device coordinates and don't depend on it.
        m_scale = ScaleFactor(item.canvas->m_scaling, screen);
        UseClip(item.clip);
        // Canvas units (origin at the centre) to device coordinates.
        glm::mat4 canvasToDevice =
            glm::scale(glm::mat4(1.0f), {2.0f * m_scale / screen.x, 2.0f * m_scale / screen.y, 1});
        // On a screen 1920 wide at scale 2 the canvas reaches from -480 to 480, and 480 * 2 * 2 /
        // 1920 = 1 is the right edge.
        m_toDevice = canvasToDevice * item.localToCanvas;
        m_size = item.size;
        if (auto* image = ComponentAs<const Image>(item.graphic))
            DrawImage(item, *image, textures);
        else if (auto* text = ComponentAs<const Text>(item.graphic))
            DrawText(item, *text);
    }
    // UseClip flushes only when the clip changes, so the last batch has to be sent here.
    Flush();
    // Leaves the scissor test off for whatever is drawn next, and m_clip in step with it for the
    // next frame.
    UseClip({});
    m_texts.Sweep();
}

void UiDraw::UseClip(const UiClip& clip) {
    if (clip == m_clip) return;
    // The waiting triangles belong to the old clip and must be drawn before the scissor changes.
    Flush();
    m_clip = clip;
    if (!clip.Bounded()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Canvas units from the centre to window pixels from the bottom left.
    glm::vec2 low = glm::floor(m_screen * 0.5f + clip.low * m_scale);
    // Rounded outwards, so pixels the clip covers only in part are kept: edges at 34.25 and 65.75
    // become 34 and 66, a box 32 wide.
    glm::vec2 high = glm::ceil(m_screen * 0.5f + clip.high * m_scale);
    // A clip whose edges have crossed would give a negative size, which glScissor refuses, keeping
    // the old box. With 0 nothing is drawn.
    glm::ivec2 size = glm::max(glm::ivec2(high - low), glm::ivec2(0));
    glEnable(GL_SCISSOR_TEST);
    glScissor(m_origin.x + int(low.x), m_origin.y + int(low.y), size.x, size.y);
}

// Drops z and doesn't divide by w, so it suits matrices without perspective.
glm::vec2 UiDraw::ToDevice(glm::vec2 local) const {
    return glm::vec2(m_toDevice * glm::vec4(local, 0.0f, 1.0f));
}

void UiDraw::Use(GLuint texture) {
    if (texture == m_texture) return;
    // Flush binds m_texture, so the waiting triangles must go out before it changes.
    Flush();
    m_texture = texture;
}

void UiDraw::Flush() {
    if (m_vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    std::size_t bytes = m_vertices.size() * sizeof(Vertex);
    if (bytes > m_capacity) {
        // Room for twice the need, so a slowly growing batch seldom reallocates: 3200 bytes
        // reserve 6400, and batches up to that size reuse the storage.
        m_capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), m_vertices.data());
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBindVertexArray(m_vao);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
    m_vertices.clear();
}

void UiDraw::Quad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh,
                  glm::vec4 color) {
    color = DrawnColor(color);
    // Pictures are uploaded top row first, so v grows downwards: the lower corners take uvHigh.y
    // and the upper ones uvLow.y.
    Vertex a{ToDevice(low), {uvLow.x, uvHigh.y}, color};
    Vertex b{ToDevice({high.x, low.y}), {uvHigh.x, uvHigh.y}, color};
    Vertex c{ToDevice(high), {uvHigh.x, uvLow.y}, color};
    Vertex d{ToDevice({low.x, high.y}), {uvLow.x, uvLow.y}, color};
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

// After true the effect's program stays current. The caller must flush its triangles and switch
// back to m_programs[0], as DrawImage does, or later items would be drawn with the effect.
bool UiDraw::UseEffect(const Material* material) {
    int effect = EffectOf(material);
    if (!effect) return false;
    Flush();
    const GlProgram& program = m_programs[std::size_t(effect)];
    program.Use();
    // Half the canvas in canvas units: a screen 1920 wide at scale 2 gives 480.
    glm::vec2 half = m_screen / (2.0f * m_scale);
    glUniform2f(program.Uniform("uCanvasHalf"), half.x, half.y);
    const MaterialParameters& p = material->Parameters();
    glm::vec4 center = p.Vector("_Center", glm::vec4(0.0f));
    glUniform2f(program.Uniform("uCenter"), center.x, center.y);
    glUniform2f(program.Uniform("uHalf"), p.Float("_SliderX", 0.0f), p.Float("_SliderY", 0.0f));
    glUniform1f(program.Uniform("uRadius"), p.Float("_Slider", 0.0f));
    glUniform1f(program.Uniform("uShake"), p.Float("_ShakeStrength", 0.0f));
    glUniform1f(program.Uniform("uProgress"), p.Float("_ProgressRate", 0.0f));
    return true;
}

void UiDraw::DrawImage(const UiDrawItem& item, const Image& image, TextureCache& textures) {
    if (image.m_color.a <= 0.0f || item.size.x <= 0.0f || item.size.y <= 0.0f) return;
    Use(textures.Get(image.m_sprite.path));
    glm::vec2 half = item.size * 0.5f;
    // An effect goes before the image type: such an image is drawn as a plain quad or as strips
    // around its hole, even if its type is sliced or filled.
    if (UseEffect(image.m_material.get())) {
        DrawAroundHole(half, image);
        Flush();
        m_programs[0].Use();
        return;
    }
    if (image.m_type == ImageType::Simple) {
        Quad(-half, half, {0, 0}, {1, 1}, image.m_color);
        return;
    }
    if (image.m_type == ImageType::Sliced) {
        DrawSliced(item, image);
        return;
    }
    RadialFillPolygon(item.size, image.GetFillAmount(), m_fan);
    // The picture's uv of a local point: x from the left, y from the top.
    auto vertex = [&](glm::vec2 p) {
        return Vertex{
            ToDevice(p), {p.x / item.size.x + 0.5f, 0.5f - p.y / item.size.y}, image.m_color};
    };
    // A fan around the first point: five points give the triangles 0-1-2, 0-2-3 and 0-3-4. Fewer
    // than three points draw nothing.
    for (std::size_t i = 2; i < m_fan.size(); ++i)
        m_vertices.insert(m_vertices.end(),
                          {vertex(m_fan[0]), vertex(m_fan[i - 1]), vertex(m_fan[i])});
}

void UiDraw::DrawAroundHole(glm::vec2 half, const Image& image) {
    std::optional<Box> hole = HoleOf(image.m_material.get());
    glm::vec2 scale(m_toDevice[0][0], m_toDevice[1][1]);
    // The way back to local units below divides each axis by its own scale. That holds only
    // without rotation or skew and with no scale of zero; otherwise the whole quad is drawn.
    bool upright =
        m_toDevice[0][1] == 0.0f && m_toDevice[1][0] == 0.0f && scale.x != 0.0f && scale.y != 0.0f;
    if (!hole || !upright) {
        Quad(-half, half, {0, 0}, {1, 1}, image.m_color);
        return;
    }
    // Canvas units to device coordinates (as the shader reads them) to the item's local units.
    glm::vec2 canvasHalf = m_screen / (2.0f * m_scale);
    glm::vec2 move(m_toDevice[3]);
    // Undoes m_toDevice axis by axis. With canvasHalf 480, an unscaled item centred at canvas x
    // 120 and a hole edge at 180, it gives (0.375 - 0.25) * 480 = 60, the edge's distance from the
    // item's centre.
    auto local = [&](glm::vec2 canvas) { return (canvas / canvasHalf - move) / scale; };
    glm::vec2 a = local(hole->low), b = local(hole->high);
    std::array<Box, 4> strips;
    // A mirrored item has a negative scale, which swaps the hole's corners, so they are sorted
    // again by min and max.
    std::size_t count = StripsAround({-half, half}, {glm::min(a, b), glm::max(a, b)}, strips);
    // Each strip shows its part of the picture.
    auto u = [&](float x) { return (x + half.x) / (2.0f * half.x); };
    // The top edge y = half.y gives 0 and the bottom edge gives 1, so a strip's high y supplies
    // its low v. No side of half is zero here, as DrawImage turns empty items away.
    auto v = [&](float y) { return (half.y - y) / (2.0f * half.y); };
    for (std::size_t i = 0; i < count; ++i) {
        const Box& strip = strips[i];
        Quad(strip.low, strip.high, {u(strip.low.x), v(strip.high.y)},
             {u(strip.high.x), v(strip.low.y)}, image.m_color);
    }
}

void UiDraw::DrawSliced(const UiDrawItem& item, const Image& image) {
    // Four lines each way bound nine cells. Each v goes with the y of the same index, and Quad
    // wants the upper edge's v in uvLow, hence v[row + 1] comes first.
    SliceGrid grid =
        SliceImage(item.size, {image.m_sprite.width, image.m_sprite.height}, image.m_border);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            Quad({grid.x[column], grid.y[row]}, {grid.x[column + 1], grid.y[row + 1]},
                 {grid.u[column], grid.v[row + 1]}, {grid.u[column + 1], grid.v[row]},
                 image.m_color);
}

void UiDraw::DrawText(const UiDrawItem& item, const Text& text) {
    if (text.m_color.a <= 0.0f || text.m_text.empty()) return;
    // The letters are made at their size on screen: font size 14 at scale 1.5 gives 21 pixels.
    // Tiny scales would round to 0, so 1 is the least.
    int pixelSize = std::max(1, int(std::lround(float(text.m_fontSize) * m_scale)));
    const TextPicture& picture =
        m_texts.Get(text, pixelSize, text.m_wrap ? item.size.x * m_scale : 0.0f);
    if (!picture.texture) return;
    Use(picture.texture);
    if (HasTextMeshModifier(text)) {
        DrawTextMesh(item, text);
        return;
    }
    // The picture is measured in pixels and the layout in canvas units: 300 pixels at scale 1.5
    // take up 200 units.
    glm::vec2 block = glm::vec2(picture.size) / m_scale;
    glm::vec2 half = item.size * 0.5f;
    // Alignments count row by row from the top left, three to a row: 5 gives column 2 and row 1,
    // so right and middle.
    int column = int(text.m_alignment) % 3, row = int(text.m_alignment) / 3;
    float left = column == 0 ? -half.x : column == 1 ? -block.x * 0.5f : half.x - block.x;
    float top = row == 0 ? half.y : row == 1 ? block.y * 0.5f : -half.y + block.y;
    glm::vec2 low{left, top - block.y}, high{left + block.x, top};
    if (IsLight(text.m_color)) {
        glm::vec4 shadow{0.0f, 0.0f, 0.0f, kShadowAlpha * DrawnColor(text.m_color).a};
        // The shadow goes first, so the text blends over it.
        Quad(low + kShadowOffset, high + kShadowOffset, {0, 0}, {1, 1}, shadow);
    }
    Quad(low, high, {0, 0}, {1, 1}, text.m_color);
}

// Relies on DrawText having called Use with the text's picture, since the vertices join the batch
// directly. They are drawn as a triangle list, so m_textMesh must hold whole triangles.
void UiDraw::DrawTextMesh(const UiDrawItem& item, const Text& text) {
    BuildTextMesh(text, item.size, m_scale, m_textMesh);
    ModifyTextMesh(text, m_textMesh);
    // All shadows come before any character, so no shadow falls on a neighbouring letter. The
    // text's own colour decides whether there is one, but its alpha follows each vertex, which a
    // modifier may have changed.
    if (IsLight(text.m_color)) {
        for (const UiVertex& v : m_textMesh)
            m_vertices.push_back({ToDevice(v.position + kShadowOffset),
                                  v.uv,
                                  {0.0f, 0.0f, 0.0f, kShadowAlpha * DrawnColor(v.color).a}});
    }
    for (const UiVertex& v : m_textMesh)
        m_vertices.push_back({ToDevice(v.position), v.uv, DrawnColor(v.color)});
}

}  // namespace platform::detail
