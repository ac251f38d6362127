// What a scene is drawn against: the sky material. The sky shader reads the material's vectors
// "top", "horizon" and "bottom" (colours from the top of the screen down) or, with a texture,
// stretches the picture over the screen.
#pragma once

#include "platform/resources/Material.h"

#include <memory>

namespace platform {

class RenderSettings {
public:
    static std::shared_ptr<const Material> Skybox();
    // null goes back to the default sky.
    static void SetSkybox(std::shared_ptr<const Material> material);
};

}  // namespace platform
