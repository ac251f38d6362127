/*
 * Holds the sky material in one function-local static, empty until set; a reference from Skybox
 * sees later SetSkybox calls.
 */
#include "platform/render/RenderSettings.h"

namespace platform {
namespace {

std::shared_ptr<const Material>& Sky() {
    static std::shared_ptr<const Material> sky;
    return sky;
}

}  // namespace

const std::shared_ptr<const Material>& RenderSettings::Skybox() {
    return Sky();
}

void RenderSettings::SetSkybox(std::shared_ptr<const Material> skybox) {
    Sky() = std::move(skybox);
}

}  // namespace platform
