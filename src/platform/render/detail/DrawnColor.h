// Colours as the UI draws them: every channel held to 0..1. A fade aimed at 255 (the byte scale)
// then draws opaque, without the glyphs' soft edges and the text's shadow turning solid.
#pragma once

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace platform::detail {

inline glm::vec4 DrawnColor(glm::vec4 color) {
    return glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f));
}

}  // namespace platform::detail
