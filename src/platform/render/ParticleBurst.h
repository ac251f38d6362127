// Billboard particles thrown out from the object: a burst when the object becomes active, or a
// steady flame when looping. Particles live in the object's local space, so an emitter on a cell
// moves with it. Each emitter has its own random source: effects never change the game's draws.
#pragma once

#include "platform/render/SortedRenderer.h"
#include "platform/resources/Material.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

enum class ParticleShape { Glow, Disc, Spark };

class ParticleBurst : public SortedRenderer {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 0.0f;  // 0: dead
    };

    int m_count = 24;             // per burst; particles alive at once when looping
    bool m_loop = false;          // every particle starts again when it dies
    float m_lifetime = 0.8f;      // longest life, seconds; each lives 60..100% of it
    float m_speed = 4.0f;         // units per second; each gets 50..100% of it
    glm::vec3 m_direction{0.0f};  // added to a random direction of length `spread`
    float m_spread = 1.0f;
    float m_radius = 0.0f;         // particles start inside this sphere
    float m_gravity = 0.0f;        // downward pull, units per second squared
    float m_drag = 0.0f;           // share of the speed lost per second
    glm::vec2 m_size{0.5f, 0.1f};  // world size at birth and at death
    glm::vec4 m_startColor{1.0f};
    glm::vec4 m_endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool m_additive = false;  // glows add up (fire, lightning); off: plain blending
    ParticleShape m_shape = ParticleShape::Glow;
    // Shared by the emitters it is given to; with "_MinX", "_MinY", "_MaxX", "_MaxY" it clips the
    // particles to that world rectangle in x and y (a UI mask over an effect). None: no clip.
    std::shared_ptr<Material> m_material;

    const std::vector<Particle>& Particles() const { return m_particles; }
    // Whether the material's clip rectangle hides a particle at that world position.
    bool ClipsAway(glm::vec3 world) const;
    // Starts the burst again from the object's origin.
    void Emit();

protected:
    // On activation: a new burst.
    void OnEnable() override;
    // Every frame: particles move and age on scaled time.
    void Update() override;

private:
    void Spawn(Particle& particle);
    float Next();  // uniform in [0, 1)

    std::vector<Particle> m_particles;
    std::uint32_t m_random = 0x9e3779b9u;
};

}  // namespace platform
