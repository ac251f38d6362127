/*
 * Uploads a mesh once and records its vertex layout in a vertex array, so that Draw only binds
 * that array and issues one instanced call. The instance attributes read the caller's buffer,
 * which must hold this mesh's instances when Draw is called.
 */
#include "platform/render/detail/GpuMesh.h"

#include <cstddef>

namespace platform::detail {

GpuMesh::GpuMesh(const MeshData& data, GLuint instanceBuffer)
    : m_indexCount(GLsizei(data.indices.size())) {
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    auto vertexAttribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offset));
    };
    vertexAttribute(0, 3, offsetof(MeshVertex, position));
    vertexAttribute(1, 3, offsetof(MeshVertex, normal));
    vertexAttribute(2, 2, offsetof(MeshVertex, uv));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Six vec4s cover one MeshInstance: matrix columns at locations 3 to 6, colour at 7, extra at
    // 8. Each pointer keeps the buffer bound at this moment, so the instance buffer is bound
    // first.
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(i * sizeof(glm::vec4)));
        glVertexAttribDivisor(3 + i, 1);
    }
    glGenBuffers(1, &m_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // The vertex array also holds the index buffer binding; unbinding it keeps later index buffer
    // binds out of it.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &m_indices);
    glDeleteBuffers(1, &m_vertices);
    glDeleteVertexArrays(1, &m_vao);
}

void GpuMesh::Draw(int count) const {
    glBindVertexArray(m_vao);
    glDrawElementsInstanced(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace platform::detail
