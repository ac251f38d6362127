// One mesh in GL buffers, drawn many times per frame with per-instance data from one shared
// stream buffer.
#pragma once

#include "platform/render/MeshShape.h"

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace platform::detail {

struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 extra;  // uv offset x, y; edge shading 0..1; unused
};

class GpuMesh {
public:
    // instanceBuffer: the stream buffer the caller fills before each Draw; not owned.
    GpuMesh(const MeshData& data, GLuint instanceBuffer);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws `count` instances from the start of the instance buffer.
    void Draw(int count) const;

private:
    GLuint m_vao = 0, m_vertices = 0, m_indices = 0;
    GLsizei m_indexCount = 0;
};

}  // namespace platform::detail
