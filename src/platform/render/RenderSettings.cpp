/*
 * Holds one sky material for the whole program in a function-local static, empty at first and
 * shared by getter and setter.
 */
#include "platform/render/RenderSettings.h"

namespace platform {
namespace {
std::shared_ptr<const Material>& Sky() {
    static std::shared_ptr<const Material> sky;
    return sky;
}
}  // namespace

std::shared_ptr<const Material> RenderSettings::Skybox() {
    return Sky();
}

void RenderSettings::SetSkybox(std::shared_ptr<const Material> material) {
    Sky() = std::move(material);
}

}  // namespace platform
