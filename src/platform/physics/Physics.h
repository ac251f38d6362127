// Scene-wide physics settings and queries, and the frame loop hook-up.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace platform {

class Collider;
class FrameLoop;

class Physics {
public:
    static constexpr uint32_t kAllLayers = ~0u;

    // Runs the physics step and the trigger messages in the loop's fixed steps.
    static void Install(FrameLoop& loop);

    // Every enabled collider of the running scene touching or inside the sphere whose layer is in
    // layerMask, triggers included, one entry each. The pointers stay valid until the frame's
    // end-of-frame destruction.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                                uint32_t layerMask = kAllLayers);

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
    // Layers 0..31; every pair collides until told otherwise.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Gravity and the layer matrix back to their defaults, for scenes made from now on.
    static void ResetSettings();
};

}  // namespace platform
