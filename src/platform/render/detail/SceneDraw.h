// Draws the 3D part of a scene: the sky, every mesh renderer lit by the scene's light, then the
// particles, all seen through the scene's camera. Buffers are kept between frames, so a steady
// scene draws without allocating.
#pragma once

#include "platform/render/MeshShape.h"
#include "platform/render/detail/GlProgram.h"
#include "platform/render/detail/GpuMesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class Camera;
class Light;
class Scene;
class Transform;
}  // namespace platform

namespace platform::detail {

class TextureCache;

class SceneDraw {
public:
    explicit SceneDraw(bool es);
    ~SceneDraw();
    SceneDraw(const SceneDraw&) = delete;
    SceneDraw& operator=(const SceneDraw&) = delete;

    void Draw(const Scene& scene, glm::ivec2 size, TextureCache& textures);

private:
    struct Batch {
        GLuint texture;
        std::vector<MeshInstance> instances;
    };
    struct Mesh {
        std::unique_ptr<GpuMesh> gpu;
        std::vector<Batch> batches;
    };
    // A shape at one level of detail: round shapes get fewer segments when small on screen.
    struct MeshKey {
        MeshShape shape;
        int segments;
        bool operator==(const MeshKey&) const = default;
    };
    struct MeshKeyHash {
        std::size_t operator()(const MeshKey& key) const {
            return MeshShapeHash()(key.shape) * 31 + std::size_t(key.segments);
        }
    };
    struct ParticleInstance {
        glm::vec4 place;  // position, size
        glm::vec4 color;
    };
    static constexpr int kParticleGroups = 6;  // 3 shapes x (blended, additive)
    using ParticleGroups = std::array<std::vector<ParticleInstance>, kParticleGroups>;

    // The first enabled camera in tree order, or null.
    static const Camera* FindCamera(const Transform& at);
    void Collect(const Transform& at, const glm::mat4& parentWorld, TextureCache& textures);
    // Whether a sphere of the world lies at least partly inside the camera's view.
    bool InView(glm::vec3 centre, float radius) const;
    void DrawSky(TextureCache& textures);
    // Textures other than `white` are sampled.
    void DrawMeshes(const glm::mat4& viewProjection, GLuint white);
    void DrawParticles(const glm::mat4& viewProjection);
    void Stream(const void* data, std::size_t bytes);

    bool m_es;
    // Variants rather than branches: a software GL shades every branch for every pixel.
    GlProgram m_lit, m_litTextured, m_sky, m_skyTextured, m_particles;
    GLuint m_instanceBuffer = 0, m_skyVao = 0, m_particleVao = 0, m_cornerBuffer = 0;
    std::size_t m_instanceCapacity = 0;
    std::unordered_map<MeshKey, Mesh, MeshKeyHash> m_meshes;
    // By sorting order, drawn lowest first; entries stay between frames so their storage does.
    std::map<int, ParticleGroups> m_particleGroups;
    const Camera* m_camera = nullptr;
    const Light* m_light = nullptr;
    glm::vec3 m_eye{0.0f};
    float m_focalPixels = 1.0f;            // screen pixels per unit of size per unit of distance
    std::array<glm::vec4, 6> m_frustum{};  // planes, inside where dot(plane, (p, 1)) >= 0
};

}  // namespace platform::detail
