// How a 3D object is drawn: a mesh made in code and its material (colour, texture, texture
// offset). The windowed renderer reads it; headless nothing draws it.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

#include <glm/vec2.hpp>

#include <string>

namespace platform {

class ComponentRegistry;

// Unit meshes, scaled by the object: a box of side 1, a sphere of diameter 1, a quad of side 1
// facing -z.
enum class MeshKind { Box, Sphere, Quad };

class MeshRenderer : public Component {
public:
    MeshKind m_mesh = MeshKind::Box;
    Color m_color{1, 1, 1, 1};
    std::string m_texture;  // the main texture's resource path; empty for none
    glm::vec2 m_textureOffset{0.0f};
};

// "MeshRenderer" with the fields mesh (0 box, 1 sphere, 2 quad), color, texture, textureOffset.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace platform
