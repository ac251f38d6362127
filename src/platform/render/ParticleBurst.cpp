/*
 * Keeps a pool of particles that Emit fills and Update ages, moves and, when looping, respawns in
 * place. Spawn draws each random value from Next, so the order of those calls decides what a given
 * seed produces.
 */
#include "platform/render/ParticleBurst.h"

#include "platform/run/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

void ParticleBurst::OnEnable() {
    // Emitters made one after another differ, and a run is the same every time.
    static std::uint32_t next = 0;
    // The low bit is forced on because Next's xorshift would stay at zero forever from a zero
    // state.
    m_random = 0x9e3779b9u * (++next) | 1u;
    Emit();
}

void ParticleBurst::Emit() {
    m_particles.resize(std::size_t(std::max(0, m_count)));
    for (Particle& particle : m_particles) {
        // Spawn resets the age to 0, so the spreading has to come after it.
        Spawn(particle);
        // A flame starts already burning: its particles are spread over their lives.
        if (m_loop) particle.age = particle.lifetime * Next();
    }
}

void ParticleBurst::Update() {
    float dt = Time::DeltaTime();
    if (dt <= 0.0f) return;
    // With drag 2 and a 0.1 s step, 0.8 of the velocity stays; the floor at 0 keeps a long frame
    // from reversing it.
    float keep = std::max(0.0f, 1.0f - m_drag * dt);
    for (Particle& particle : m_particles) {
        if (particle.lifetime <= 0.0f) continue;
        particle.age += dt;
        if (particle.age >= particle.lifetime) {
            if (m_loop)
                Spawn(particle);
            else
                particle.lifetime = 0.0f;
            continue;
        }
        particle.velocity.y -= m_gravity * dt;
        particle.velocity *= keep;
        particle.position += particle.velocity * dt;
    }
}

void ParticleBurst::Spawn(Particle& particle) {
    // A direction uniform on the sphere.
    float z = 2.0f * Next() - 1.0f, a = 6.2831853f * Next(), r = std::sqrt(1.0f - z * z);
    glm::vec3 random{r * std::cos(a), r * std::sin(a), z};
    glm::vec3 direction = m_direction + random * m_spread;
    // Without spread or direction the vector is zero and cannot be normalized; the particle then
    // stays where it starts.
    if (glm::length(direction) > 1e-5f) direction = glm::normalize(direction);
    particle.position = random * (m_radius * Next());
    particle.velocity = direction * (m_speed * (0.5f + 0.5f * Next()));
    particle.age = 0.0f;
    // The floor keeps a new particle from counting as dead when m_lifetime is 0.
    particle.lifetime = std::max(1e-3f, m_lifetime * (0.6f + 0.4f * Next()));
}

float ParticleBurst::Next() {
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
    return float(m_random >> 8) / float(1u << 24);
}

bool ParticleBurst::ClipsAway(glm::vec3 world) const {
    if (!m_material) return false;
    const MaterialParameters& clip = m_material->Parameters();
    if (!clip.HasFloat("_MinX")) return false;
    return world.x < clip.Float("_MinX", 0.0f) || world.x > clip.Float("_MaxX", 0.0f) ||
           world.y < clip.Float("_MinY", 0.0f) || world.y > clip.Float("_MaxY", 0.0f);
}

}  // namespace platform
