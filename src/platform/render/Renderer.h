// Draws a scene into the bound framebuffer: sky, lit meshes, particles, then the UI. Needs a
// current OpenGL ES 3.0 (or desktop GL 3.3 core) context for its whole life; one per context.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Scene;

namespace detail {
class SceneDraw;
class TextureCache;
class UiDraw;
}  // namespace detail

class Renderer {
public:
    // es: the context speaks OpenGL ES (else desktop core). Throws std::runtime_error when the
    // shaders do not build.
    explicit Renderer(bool es);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame of the scene over a viewport of `size` pixels at `origin` in the framebuffer.
    void Render(const Scene& scene, glm::ivec2 origin, glm::ivec2 size);
    // Only clears the viewport: the cost of a frame with nothing in it.
    void RenderEmpty(glm::ivec2 origin, glm::ivec2 size);
    // Waits until everything asked for is drawn (for timing frames).
    void Finish();

private:
    std::unique_ptr<detail::TextureCache> m_textures;
    std::unique_ptr<detail::SceneDraw> m_scene;
    std::unique_ptr<detail::UiDraw> m_ui;
};

// An offscreen framebuffer of a fixed size (colour and depth), for screenshots and benchmarks.
class OffscreenTarget {
public:
    explicit OffscreenTarget(glm::ivec2 size);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    glm::ivec2 Size() const { return m_size; }
    // Draws go here until Unbind().
    void Bind() const;
    static void Unbind();

private:
    glm::ivec2 m_size;
    unsigned m_framebuffer = 0, m_color = 0, m_depth = 0;
};

// The bound framebuffer's pixels in the rectangle, as RGBA rows from the top.
std::vector<std::uint8_t> ReadPixels(glm::ivec2 origin, glm::ivec2 size);

}  // namespace platform
