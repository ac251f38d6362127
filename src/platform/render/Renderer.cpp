/*
 * Draws a frame by clearing, then handing the scene to SceneDraw and UiDraw, which share one
 * texture cache. Also holds the offscreen target and the pixel read-back: bind the target, render,
 * read the pixels, then unbind, since ReadPixels takes whatever framebuffer is bound.
 */
#include "platform/render/Renderer.h"

#include "platform/render/detail/SceneDraw.h"
#include "platform/render/detail/TextureCache.h"
#include "platform/render/detail/UiDraw.h"

#include <epoxy/gl.h>

#include <cstring>

namespace platform {

Renderer::Renderer(bool es)
    : m_textures(std::make_unique<detail::TextureCache>()),
      m_scene(std::make_unique<detail::SceneDraw>(es)),
      m_ui(std::make_unique<detail::UiDraw>(es)) {}

// Defined here because unique_ptr needs the complete detail types to delete them, and the header
// only declares them.
Renderer::~Renderer() = default;

void Renderer::Render(const Scene& scene, glm::ivec2 origin, glm::ivec2 size) {
    RenderEmpty(origin, size);
    m_scene->Draw(scene, size, *m_textures);
    // The UI comes last so that it lies over the scene.
    m_ui->Draw(scene, size, *m_textures);
}

void Renderer::RenderEmpty(glm::ivec2 origin, glm::ivec2 size) {
    glViewport(origin.x, origin.y, size.x, size.y);
    // glClear leaves the depth buffer alone while depth writes are off, and an earlier draw may
    // have turned them off.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::Finish() {
    glFinish();
}

// Leaves framebuffer 0 bound, so a new target receives no draws until Bind().
OffscreenTarget::OffscreenTarget(glm::ivec2 size) : m_size(size) {
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glGenRenderbuffers(1, &m_color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Needs the context that made these objects to be current.
OffscreenTarget::~OffscreenTarget() {
    glDeleteRenderbuffers(1, &m_depth);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteFramebuffers(1, &m_framebuffer);
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

// Goes back to framebuffer 0, not to the one bound before Bind().
void OffscreenTarget::Unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> ReadPixels(glm::ivec2 origin, glm::ivec2 size) {
    std::size_t row = std::size_t(size.x) * 4;
    std::vector<std::uint8_t> pixels(row * std::size_t(size.y));
    // Rows are stored without padding, as the row size above assumes, whatever alignment was set
    // before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads from the bottom row up.
    std::vector<std::uint8_t> flipped(pixels.size());
    // With a height of 3, output row 0 comes from row 2, row 1 stays and row 2 comes from row 0.
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&flipped[std::size_t(y) * row], &pixels[std::size_t(size.y - 1 - y) * row],
                    row);
    return flipped;
}

}  // namespace platform
