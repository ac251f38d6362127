#include "platform/render/MeshRenderer.h"

#include "platform/resources/ComponentRegistry.h"

namespace platform {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<MeshRenderer>(
        "MeshRenderer",
        {Field("mesh", &MeshRenderer::m_mesh), Field("color", &MeshRenderer::m_color),
         Field("texture", &MeshRenderer::m_texture),
         Field("textureOffset", &MeshRenderer::m_textureOffset)});
}

}  // namespace platform
