// Position, rotation and scale of a GameObject relative to its parent, and the object hierarchy.
#pragma once

#include "platform/scene/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

// Euler angles in degrees, applied Z first, then X, then Y (rotation = Ry * Rx * Rz).
// EulerDegrees gives each angle in [0, 360).
glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);
glm::vec3 EulerDegrees(const glm::quat& rotation);

// Lives inside its GameObject and dies with it (not a component: reach it through
// GetTransform()). Parent and children are non-owning links; the scene owns every object.
class Transform : public Object {
public:
    GameObject& GetGameObject() const { return *m_gameObject; }

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        m_localPosition = position;
        Touch();
    }
    const glm::quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        m_localRotation = rotation;
        Touch();
    }
    glm::vec3 LocalEulerAngles() const { return EulerDegrees(m_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        m_localScale = scale;
        Touch();
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const { return EulerDegrees(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }
    // Product of the scales up the chain, ignoring rotation (exact without skew).
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;

    // Grows with every change of this transform's local values or parent, counted across all
    // transforms, so the largest along a chain tells whether anything on it changed (the
    // physics sync skips what did not).
    uint64_t Version() const { return m_version; }
    // The largest Version of this transform and its ancestors.
    uint64_t ChainVersion() const;
    // Grows whenever an object, a component or an active flag in this subtree changes, so a
    // search of the subtree can be kept until then.
    uint64_t SubtreeVersion() const { return m_subtreeVersion; }

    Transform* Parent() const { return m_parent; }
    Transform& Root();
    // Takes effect at once. keepWorld keeps the world position, rotation and scale; otherwise
    // the local values stay. Null detaches to a root of the scene. A parent in another scene
    // moves the subtree there. Refuses (error log) to make an object its own ancestor.
    void SetParent(Transform* parent, bool keepWorld = true);
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform& GetChild(int index) const { return *m_children.at(index); }
    const std::vector<Transform*>& Children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name or by path "a/b/c" (each step a direct child, first match), or null.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Scene;
    explicit Transform(GameObject& owner) : m_gameObject(&owner) {}
    std::vector<Transform*>& Siblings() const;
    // Out of the sibling list, which keeps its order. Searches from the back, where the latest
    // and the children deleted last to first are.
    void Unlink();
    void Touch() { m_version = ++s_versions; }
    void TouchSubtree();
    // The local-to-world matrix, kept until something on the chain up changes.
    const glm::mat4& World() const;

    GameObject* m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    uint64_t m_version = 0;
    mutable glm::mat4 m_world{1.0f};
    mutable uint64_t m_worldChain = ~uint64_t{0};  // the ChainVersion m_world was built at
    mutable glm::mat4 m_inverseWorld{1.0f};
    mutable uint64_t m_inverseChain = ~uint64_t{0};
    uint64_t m_subtreeVersion = 0;
    inline static uint64_t s_versions = 0;
    inline static uint64_t s_subtreeVersions = 0;
};

}  // namespace platform
