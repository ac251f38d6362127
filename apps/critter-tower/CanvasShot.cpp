/*
 * Renders the scene once more into an offscreen target of fixed size, reads the pixels back while
 * that target is still bound, and writes them out as a PNG.
 */
#include "critter-tower/CanvasShot.h"

#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/window/Screenshot.h"

#include <cstdio>

bool SaveCanvasShot(platform::Renderer& renderer, const platform::Scene& scene,
                    const std::string& file, const std::string& program) {
    platform::OffscreenTarget target(kCanvasShotSize);
    target.Bind();
    renderer.Render(scene, {0, 0}, kCanvasShotSize);
    std::vector<std::uint8_t> pixels = platform::ReadPixels({0, 0}, kCanvasShotSize);
    // Unbound before the save, so that the failure return below cannot leave the offscreen target
    // bound.
    platform::OffscreenTarget::Unbind();
    const platform::Result<void> saved = platform::SavePng(file, kCanvasShotSize, pixels);
    if (!saved.Ok()) {
        std::fprintf(stderr, "%s: cannot save the screenshot %s: %s\n", program.c_str(),
                     file.c_str(), saved.Error().c_str());
        return false;
    }
    platform::Log::Info("screenshot: {}", file);
    return true;
}
