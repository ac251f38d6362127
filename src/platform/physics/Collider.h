// Base of the box and sphere colliders: the trigger flag and centre, and membership of the
// nearest Rigidbody on the object or above it (static when there is none).
#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

#include <optional>

namespace platform {

class PhysicsScene;
class Rigidbody;

class Collider : public Component {
public:
    Collider() = default;
    // Copies the settings, not the membership.
    Collider(const Collider& other);
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center);
    // The body this collider belongs to, or null (static, or not enabled).
    Rigidbody* AttachedRigidbody() const { return m_owner; }

protected:
    // The shape fields of the derived class.
    virtual void DescribeShape(ColliderDef& def) const = 0;
    // A derived setter changed the shape.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    friend class Rigidbody;

    // The nearest enabled Rigidbody with a body on this object or above it, or null. Unless
    // searchAgain, the current owner stands while it is still above.
    Rigidbody* FindOwner(bool searchAgain) const;
    // The definition from the current transforms, layer and fields.
    ColliderDef Definition(const Rigidbody* owner) const;
    // Hands the world the current definition when it changed (called before every step);
    // searchOwner looks for a nearer body that may have come.
    void Refresh(bool searchOwner = false);

    bool m_isTrigger = false;
    glm::vec3 m_center{0.0f};

    // While enabled: the scene's physics (owned by its registry), the collider in it (empty when
    // the definition was refused), and the owning Rigidbody, which re-homes its colliders when
    // it goes.
    PhysicsScene* m_physics = nullptr;
    ColliderId m_collider;
    Rigidbody* m_owner = nullptr;
    std::optional<ColliderDef> m_synced;  // the definition last handed to the world
    uint64_t m_syncedChain = 0;           // ChainVersion of the transform when last compared
};

}  // namespace platform
