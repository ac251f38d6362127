/*
 * Turns the scene's tree into GL draws for one frame. Draw empties last frame's lists, finds a
 * camera, and derives the eye, the view planes and the pixel scale from it; Collect needs these to
 * cull and to choose a level of detail while it sorts instances into mesh batches and particle
 * groups. The lists are then drawn as meshes, sky and particles, an order that relies on which
 * passes write depth. Meshes and particles share one stream buffer, so each Stream call must be
 * followed by its draw before the next one overwrites the data.
 */
#include "platform/render/detail/SceneDraw.h"

#include "platform/render/Camera.h"
#include "platform/render/FacingCull.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/detail/Shaders.h"
#include "platform/render/detail/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// The default sky: a soft day gradient.
constexpr glm::vec4 kTop{0.36f, 0.62f, 0.95f, 1.0f};
// These colours also fill in, one by one, for the gradient parameters a skybox material does not
// set.
constexpr glm::vec4 kHorizon{0.72f, 0.87f, 0.98f, 1.0f};
constexpr glm::vec4 kBottom{0.98f, 0.93f, 0.80f, 1.0f};

// Only these kinds get a segment count from their size on screen; the others keep 0, so one mesh
// serves them at every distance.
bool IsRound(MeshKind kind) {
    return kind == MeshKind::Sphere || kind == MeshKind::Cylinder || kind == MeshKind::Cone;
}

// Ends up in MeshInstance::extra.z, where the lit fragment shader uses it as the strength of the
// darkening along a face's borders.
bool EdgeShaded(MeshKind kind) {
    return kind == MeshKind::Box || kind == MeshKind::Wedge;
}

// How far a shape reaches from its object's origin, in its own units.
float Reach(const MeshShape& shape) {
    // Half the arc length plus size.z, combined with half the height. With radius 2, angle 90,
    // size.y 2 and size.z 1 that is the length of (2.57, 1), about 2.76.
    if (shape.kind == MeshKind::Wedge)
        return glm::length(glm::vec2(shape.radius * glm::radians(shape.angle) * 0.5f + shape.size.z,
                                     shape.size.y * 0.5f));
    // Half the diagonal of the size: (2, 2, 1) gives 1.5. It is generous for a sphere, so culling
    // by it errs towards drawing.
    return glm::length(shape.size) * 0.5f;
}

}  // namespace

// Needs a current GL context. The instance buffer's name must exist before the particle vertex
// array is set up and before any GpuMesh is built, since both refer to it.
SceneDraw::SceneDraw(bool es)
    : m_es(es),
      m_lit(es, shaders::kLitVertex, shaders::kLitFragment),
      m_litTextured(es, shaders::kLitVertex, shaders::kLitFragment, "#define TEXTURED\n"),
      m_sky(es, shaders::kSkyVertex, shaders::kSkyFragment),
      m_skyTextured(es, shaders::kSkyVertex, shaders::kSkyFragment, "#define TEXTURED\n"),
      m_particles(es, shaders::kParticleVertex, shaders::kParticleFragment) {
    glGenBuffers(1, &m_instanceBuffer);
    // Stays without attributes: the sky's vertex shader makes its corners from gl_VertexID, but a
    // core profile still wants a vertex array bound to draw.
    glGenVertexArrays(1, &m_skyVao);

    // Particles: one quad of corners, per-instance place and colour from the stream buffer.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f,  0.5f,
                             -0.5f, -0.5f, 0.5f, 0.5f,  -0.5f, 0.5f};
    glGenVertexArrays(1, &m_particleVao);
    glBindVertexArray(m_particleVao);
    glGenBuffers(1, &m_cornerBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the stream buffer
    // has to be bound here. Stream later resizes it under the same name, which keeps this setup
    // valid.
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    // Attributes 1 and 2 are ParticleInstance's place and color, at bytes 0 and 16. The divisor of
    // 1 moves them on once per particle instead of once per corner.
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(i * sizeof(glm::vec4)));
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
}

// The context must still be current here. The meshes go first, before the stream buffer they were
// built with.
SceneDraw::~SceneDraw() {
    m_meshes.clear();
    glDeleteBuffers(1, &m_cornerBuffer);
    glDeleteVertexArrays(1, &m_particleVao);
    glDeleteVertexArrays(1, &m_skyVao);
    glDeleteBuffers(1, &m_instanceBuffer);
}

void SceneDraw::Draw(const Scene& scene, glm::ivec2 size, TextureCache& textures) {
    m_camera = nullptr;
    m_light = nullptr;
    // Only the instance lists are emptied. The meshes, batches and vector capacity stay, so a
    // shape seen before needs no new upload.
    for (auto& [key, mesh] : m_meshes)
        for (Batch& batch : mesh.batches)
            batch.instances.clear();
    for (auto& [order, groups] : m_particleGroups)
        for (auto& group : groups)
            group.clear();
    for (const Transform* root : scene.Roots())
        if (!m_camera) m_camera = FindCamera(*root);
    // The size check also keeps the aspect ratio below from dividing by zero. Without a view
    // nothing is collected, and the sky, which needs no camera, is all that is drawn.
    if (!m_camera || size.x <= 0 || size.y <= 0) {
        DrawSky(textures);
        return;
    }
    glm::mat4 viewProjection = m_camera->ViewProjection(float(size.x) / float(size.y));
    // The view's planes from the rows of the matrix.
    glm::mat4 rows = glm::transpose(viewProjection);
    // A point is inside when -w <= x <= w in clip space, and the same for y and z. For i = 0, row
    // 3 plus row 0 gives the left plane and row 3 minus row 0 the right one. The planes are not
    // normalised; InView allows for that.
    for (int i = 0; i < 3; ++i) {
        m_frustum[2 * i] = rows[3] + rows[i];
        m_frustum[2 * i + 1] = rows[3] - rows[i];
    }
    m_eye = m_camera->GetTransform().Position();
    // With a height of 1080 and a field of view of 60 degrees this is 540 / tan(30°), about 935: a
    // thing one unit tall at distance 1 covers 935 pixels.
    m_focalPixels = float(size.y) * 0.5f / std::tan(glm::radians(m_camera->m_fieldOfView) * 0.5f);
    for (const Transform* root : scene.Roots())
        Collect(*root, glm::mat4(1.0f), textures);
    // Near things first and the sky last, where nothing covers it: the depth test then skips
    // the hidden pixels before they are shaded, which is most of the cost on a software GPU.
    DrawMeshes(viewProjection, textures.White());
    // Must come before the particles: they write no depth, so a sky drawn after them would paint
    // over them.
    DrawSky(textures);
    DrawParticles(viewProjection);
}

// Depth first, an object's own components before its children. An inactive object hides its whole
// subtree, while a disabled camera is merely passed over.
const Camera* SceneDraw::FindCamera(const Transform& at) {
    const GameObject& object = at.GetGameObject();
    if (!object.ActiveSelf()) return nullptr;
    for (const auto& component : object.Components())
        if (auto* camera = ComponentAs<const Camera>(component.get()); camera && camera->Enabled())
            return camera;
    for (const Transform* child : at.Children())
        if (const Camera* camera = FindCamera(*child)) return camera;
    return nullptr;
}

// Compares against the radius times the normal's length, which spares normalising the planes. For
// plane (2, 0, 0, 0) and radius 1, a centre at x = -0.6 gives -1.2, not below -2, and stays; x =
// -1.5 gives -3 and is out. A sphere just outside a corner of the view may still pass.
bool SceneDraw::InView(glm::vec3 centre, float radius) const {
    for (const glm::vec4& plane : m_frustum)
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius * glm::length(glm::vec3(plane)))
            return false;
    return true;
}

// Handles components in their order on the object, then the children. A FacingCull or Canvas that
// returns early ends the object and its subtree there, but what earlier components added stays in
// the lists.
void SceneDraw::Collect(const Transform& at, const glm::mat4& parentWorld, TextureCache& textures) {
    const GameObject& object = at.GetGameObject();
    if (!object.ActiveSelf()) return;
    glm::mat4 world = parentWorld * at.LocalMatrix();
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        Component* c = component.get();
        if (auto* renderer = ComponentAs<MeshRenderer>(c)) {
            // The longest axis of the matrix, so that the bounding sphere still holds the shape
            // under uneven scaling.
            float scale =
                std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                          glm::length(glm::vec3(world[2]))});
            const MeshShape& shape = renderer->m_mesh;
            glm::vec3 centre(world[3]);
            // Skips this renderer alone; children may lie elsewhere and are still visited.
            if (!InView(centre, Reach(shape) * scale)) continue;
            int segments = 0;
            if (IsRound(shape.kind)) {
                float radius = std::max({shape.size.x, shape.size.y, shape.size.z}) * 0.5f * scale;
                // Held to the near distance, so an eye at or very near the centre does not blow up
                // the division below.
                float distance = std::max(glm::distance(centre, m_eye), m_camera->m_nearClip);
                // The argument is the radius in pixels: 0.5 at distance 10 with 935 focal pixels
                // gives about 47.
                segments = RoundSegments(radius * m_focalPixels / distance);
            }
            // Looks up and inserts in one step. The GPU mesh is built only the first time a shape
            // appears with this segment count.
            auto [found, made] = m_meshes.try_emplace(MeshKey{shape, segments});
            Mesh& mesh = found->second;
            if (made)
                mesh.gpu = std::make_unique<GpuMesh>(BuildMesh(shape, segments), m_instanceBuffer);
            GLuint texture = textures.Get(renderer->TexturePath());
            Batch* batch = nullptr;
            // One batch per texture within a mesh, since a single instanced draw can have only one
            // texture bound.
            for (Batch& b : mesh.batches)
                if (b.texture == texture) batch = &b;
            if (!batch) batch = &mesh.batches.emplace_back(Batch{texture, {}});
            glm::vec2 offset = renderer->TextureOffset();
            batch->instances.push_back(
                {world,
                 renderer->Color(),
                 {offset.x, offset.y, EdgeShaded(renderer->m_mesh.kind) ? 1.0f : 0.0f, 0.0f}});
        } else if (auto* burst = ComponentAs<ParticleBurst>(c)) {
            // Particle size follows the x axis alone, while positions go through the full matrix.
            float scale = glm::length(glm::vec3(world[0]));
            // The shape takes the high part and the blend mode the low bit: shape 2, additive, is
            // group 5. DrawParticles undoes this with g / 2 and g % 2, so both places and
            // kParticleGroups must change together.
            auto& group = m_particleGroups[burst->m_sortingOrder]
                                          [int(burst->m_shape) * 2 + (burst->m_additive ? 1 : 0)];
            for (const ParticleBurst::Particle& p : burst->Particles()) {
                // Guards the division below. After it, t runs from 0 at birth to 1 at the end of
                // the lifetime.
                if (p.lifetime <= 0.0f) continue;
                float t = p.age / p.lifetime;
                glm::vec3 position = glm::vec3(world * glm::vec4(p.position, 1.0f));
                if (burst->ClipsAway(position)) continue;
                float size = glm::mix(burst->m_size.x, burst->m_size.y, t) * scale;
                group.push_back({glm::vec4(position, size),
                                 glm::mix(burst->m_startColor, burst->m_endColor, t)});
            }
        } else if (auto* facing = ComponentAs<FacingCull>(c)) {
            glm::vec3 toEye = m_eye - glm::vec3(world[3]);
            glm::vec3 forward = glm::vec3(world[2]);
            float lengths = glm::length(toEye) * glm::length(forward);
            // Compares the cosine between the object's z axis and the way to the eye with the
            // threshold, multiplied out to avoid a division. A threshold of 0.5 drops the object
            // once the eye is more than 60 degrees off that axis. When either length is zero there
            // is no angle, and the object stays.
            if (lengths > 0.0f && glm::dot(toEye, forward) < facing->m_threshold * lengths) return;
        } else if (auto* light = ComponentAs<Light>(c)) {
            // The first enabled light in tree order lights the whole scene.
            if (!m_light) m_light = light;
        } else if (ComponentAs<Canvas>(c)) {
            return;  // the UI is drawn on its own, last
        }
    }
    for (const Transform* child : at.Children())
        Collect(*child, world, textures);
}

// Tests depth without writing it, so nearer meshes already drawn keep their pixels. It sets the
// depth and blend state itself because Draw also calls it alone, when there is no camera.
void SceneDraw::DrawSky(TextureCache& textures) {
    std::shared_ptr<const Material> sky = RenderSettings::Skybox();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glm::vec4 top = kTop, horizon = kHorizon, bottom = kBottom;
    bool textured = sky && !sky->TexturePath().empty();
    const GlProgram& program = textured ? m_skyTextured : m_sky;
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    if (sky) {
        const MaterialParameters& p = sky->Parameters();
        const Color& c = sky->GetColor();
        // With a picture, uTop is the tint it is multiplied by rather than a gradient colour.
        top = textured ? glm::vec4(c.r, c.g, c.b, c.a) : p.Vector("top", kTop);
        horizon = p.Vector("horizon", kHorizon);
        bottom = p.Vector("bottom", kBottom);
        glBindTexture(GL_TEXTURE_2D, textures.Get(sky->TexturePath()));
        // In the gradient program this uniform is unused and its location is -1, which GL ignores
        // without an error.
        glUniform2f(program.Uniform("uTextureOffset"), sky->Offset().x, sky->Offset().y);
    }
    glUniform4fv(program.Uniform("uTop"), 1, glm::value_ptr(top));
    glUniform4fv(program.Uniform("uHorizon"), 1, glm::value_ptr(horizon));
    glUniform4fv(program.Uniform("uBottom"), 1, glm::value_ptr(bottom));
    glBindVertexArray(m_skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Left off, the mask would also stop a later glClear from resetting the depth buffer.
    glDepthMask(GL_TRUE);
}

// Grows to twice the need, so 1000 bytes reserve 2000 and a following 1500 fit without
// reallocating. Data is written from offset 0, replacing the previous contents; GL finishes draws
// already issued with the old data.
void SceneDraw::Stream(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    if (bytes > m_instanceCapacity) {
        m_instanceCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

void SceneDraw::DrawMeshes(const glm::mat4& viewProjection, GLuint white) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Scene space is mirrored against GL's (see Camera), which turns the winding around.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // Used when the scene has no light. The vector points the way the light travels, as the shader
    // expects, so a negative y shines downwards.
    glm::vec3 lightDirection = glm::normalize(glm::vec3{0.45f, -0.75f, 0.5f});
    glm::vec3 lightColor{1.0f, 0.97f, 0.92f};
    glm::vec3 skyAmbient{0.55f, 0.58f, 0.66f}, groundAmbient{0.38f, 0.34f, 0.32f};
    if (m_light) {
        lightDirection = glm::normalize(m_light->GetTransform().TransformDirection({0, 0, 1}));
        lightColor = m_light->m_color * m_light->m_intensity;
        skyAmbient = m_light->m_skyAmbient;
        groundAmbient = m_light->m_groundAmbient;
    }
    glm::vec3 eye = m_camera->GetTransform().Position();
    // Uniform values belong to a program, so both variants need the full set.
    for (const GlProgram* program : {&m_lit, &m_litTextured}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        glUniform3fv(program->Uniform("uLightDirection"), 1, glm::value_ptr(lightDirection));
        glUniform3fv(program->Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
        glUniform3fv(program->Uniform("uSkyAmbient"), 1, glm::value_ptr(skyAmbient));
        glUniform3fv(program->Uniform("uGroundAmbient"), 1, glm::value_ptr(groundAmbient));
        glUniform3fv(program->Uniform("uCameraPosition"), 1, glm::value_ptr(eye));
    }
    glUniform1i(m_litTextured.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    auto nearer = [this](const MeshInstance& a, const MeshInstance& b) {
        return glm::distance(glm::vec3(a.model[3]), m_eye) <
               glm::distance(glm::vec3(b.model[3]), m_eye);
    };
    // Wedges last: they stand behind what sits on them, and each one nearest first.
    for (bool wedges : {false, true}) {
        for (auto& [key, mesh] : m_meshes) {
            if ((key.shape.kind == MeshKind::Wedge) != wedges) continue;
            for (Batch& batch : mesh.batches) {
                if (batch.instances.empty()) continue;
                // Sorting has to happen before Stream copies the list, as instances are drawn in
                // buffer order.
                if (wedges) std::sort(batch.instances.begin(), batch.instances.end(), nearer);
                Stream(batch.instances.data(), batch.instances.size() * sizeof(MeshInstance));
                // White needs no texture lookup, the dearest part of a pixel in software.
                if (batch.texture == white) {
                    m_lit.Use();
                } else {
                    m_litTextured.Use();
                    glBindTexture(GL_TEXTURE_2D, batch.texture);
                }
                mesh.gpu->Draw(int(batch.instances.size()));
            }
        }
    }
    // Culling must not carry over to the sky and the particles, which do not set it themselves.
    glDisable(GL_CULL_FACE);
}

// Particles are hidden by nearer meshes but write no depth, so they never cut holes into each
// other.
void SceneDraw::DrawParticles(const glm::mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    m_particles.Use();
    const Transform& eye = m_camera->GetTransform();
    // Normalised, so a scaled camera object does not change the size of the quads.
    glm::vec3 right = glm::normalize(eye.TransformDirection({1, 0, 0}));
    glm::vec3 up = glm::normalize(eye.TransformDirection({0, 1, 0}));
    glUniformMatrix4fv(m_particles.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(m_particles.Uniform("uRight"), 1, glm::value_ptr(right));
    glUniform3fv(m_particles.Uniform("uUp"), 1, glm::value_ptr(up));
    // The map runs from the lowest sorting order up. Within one order the groups follow their
    // index, and particles keep the order they were collected in.
    for (const auto& [order, groups] : m_particleGroups)
        for (int g = 0; g < kParticleGroups; ++g) {
            const auto& group = groups[std::size_t(g)];
            if (group.empty()) continue;
            // Colour 0.8 at alpha 0.5 over 0.6 gives 1.0 when added and 0.7 when blended. Both
            // modes leave the target's alpha as it was.
            if (g % 2)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            glUniform1i(m_particles.Uniform("uShape"), g / 2);
            Stream(group.data(), group.size() * sizeof(ParticleInstance));
            glBindVertexArray(m_particleVao);
            glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(group.size()));
        }
    glDepthMask(GL_TRUE);
}

}  // namespace platform::detail
