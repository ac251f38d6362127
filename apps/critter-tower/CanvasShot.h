// Screenshots of a windowed run: the whole reference canvas, whatever the window's size.
#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace platform {
class Renderer;
class Scene;
}  // namespace platform

inline constexpr glm::ivec2 kCanvasShotSize{720, 1280};

// Draws the scene offscreen at kCanvasShotSize and saves it as a PNG. False, with a line on
// stderr that starts with `program`, when the file cannot be written.
bool SaveCanvasShot(platform::Renderer& renderer, const platform::Scene& scene,
                    const std::string& file, const std::string& program);
