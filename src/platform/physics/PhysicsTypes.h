// Plain values crossing the physics world's interface: handles, definitions, modes and events.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <compare>
#include <cstdint>
#include <string>

namespace platform {

// Generational handle of a body; a destroyed body's handle stays invalid even when its slot is
// reused. The default value names nothing.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    auto operator<=>(const BodyId&) const = default;
};

// Generational handle of a collider, like BodyId.
struct ColliderId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    auto operator<=>(const ColliderId&) const = default;
};

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A pose with the lossy scale of the hierarchy it was read through.
struct ScaledPose {
    Pose pose;
    glm::vec3 scale{1.0f};
};

enum class ForceMode {
    Force,           // accumulated, applied in the next step as F * step / mass
    Impulse,         // F / mass at once
    VelocityChange,  // F at once, whatever the mass
};

// Per-axis freezes in world axes; a frozen axis neither moves nor turns.
struct BodyConstraints {
    bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;
    bool operator==(const BodyConstraints&) const = default;
};

struct BodyDef {
    std::string name;  // names the owner in error messages
    Pose pose;         // of the body's object
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    bool canSleep = true;
    // Moves only vertically and never turns: what keeps a stack of resting cells standing.
    // A strike or an explosion lets it go until the body rests again.
    bool verticalLock = false;
    bool continuousCollision = false;
    BodyConstraints constraints;
    uint64_t user = 0;  // the owner's own tag, handed back unchanged
};

enum class ShapeKind { Box, Sphere };

struct ColliderDef {
    std::string name;  // names the owner in error messages
    ShapeKind shape = ShapeKind::Box;
    glm::vec3 center{0.0f};  // in the collider object's local (scaled) space
    glm::vec3 size{1.0f};    // box: full edge lengths
    float radius = 0.5f;     // sphere
    glm::vec3 scale{1.0f};   // world scale of the collider's object
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0;  // 0..31
    BodyId body;    // none: a static collider
    // With a body: the collider object's pose in the body object's frame. Static: its world pose.
    Pose pose;
    uint64_t user = 0;
};

enum class TriggerPhase { Enter, Exit };

// One trigger pair starting or ending to overlap; first and second are in no particular role.
struct TriggerEvent {
    TriggerPhase phase;
    ColliderId first;
    ColliderId second;
};

}  // namespace platform
