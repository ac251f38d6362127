// What the renderer draws behind everything: the sky material. The game picks it, the renderer
// reads it each frame; it stays across scene loads. Main thread only.
#pragma once

#include "platform/resources/Material.h"

#include <memory>

namespace platform {

class RenderSettings {
public:
    // Null: no sky (the renderer's clear colour).
    static const std::shared_ptr<const Material>& Skybox();
    static void SetSkybox(std::shared_ptr<const Material> skybox);
};

}  // namespace platform
