/*
 * Stores each pose relative to the parent and works out world values through the chain of parents.
 * The world matrix and its inverse are cached, each with the highest version found on that chain,
 * and recomputed when that number differs. A separate subtree version is stamped from a changed
 * place up to the root. SetParent ties the tree to the scenes: it moves the link, the owning scene
 * and the active state.
 */
#include "platform/scene/Transform.h"

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Brings an angle into [0, 360). fmod keeps the sign, so -450 becomes -90 and then 270.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

// Read from right to left: the turn about Z comes first, then X, then Y. EulerDegrees takes apart
// this same order, so the two must change together.
glm::quat QuatFromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The result is the same rotation but not always the angles once set: (120, 0, 0) comes back as
// about (60, 180, 180), because x is kept within 90 degrees of level and then wrapped.
glm::vec3 EulerDegrees(const glm::quat& rotation) {
    // m[column][row] of R = Ry * Rx * Rz: row 1 holds (cx sz, cx cz, -sx), column 2 holds
    // (sy cx, -sx, cy cx).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cx = std::hypot(m[2][0], m[2][2]);  // |cos x|
    const float x = std::atan2(-m[2][1], cx);       // in [-90, 90] degrees
    float y;
    float z;
    // Only when cos x vanishes do Y and Z become one turn.
    if (cx > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; give it all to Y.
        y = std::atan2(-m[0][2], m[0][0]);
        // With z as 0, column 0 of the matrix is (cos y, 0, -sin y), from which y was read above.
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    m_localRotation = QuatFromEulerDegrees(degrees);
    Touch();
}

glm::vec3 Transform::Position() const {
    if (!m_parent) return m_localPosition;
    return glm::vec3(m_parent->World() * glm::vec4(m_localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& position) {
    m_localPosition =
        m_parent ? glm::vec3(m_parent->WorldToLocalMatrix() * glm::vec4(position, 1.0f)) : position;
    Touch();
}

// Built from the quaternions rather than the world matrix, so scale does not enter into it.
glm::quat Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    m_localRotation = m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation;
    Touch();
}

// Multiplies axis by axis and ignores rotations between levels: a parent scaled (2, 1, 1) gives
// (2, 1, 1) to an unscaled child even if that child is turned 90 degrees about Z.
glm::vec3 Transform::LossyScale() const {
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

glm::mat4 Transform::LocalMatrix() const {
    return glm::scale(
        glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation),
        m_localScale);
}

// The walk up the chain is made on each call, the matrix product only after a change. The
// reference points into the cache, so a later recomputation overwrites what it shows.
const glm::mat4& Transform::World() const {
    const uint64_t chain = ChainVersion();
    if (chain != m_worldChain) {
        m_world = m_parent ? m_parent->World() * LocalMatrix() : LocalMatrix();
        m_worldChain = chain;
    }
    return m_world;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return World();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    const uint64_t chain = ChainVersion();
    // The inverse has its own stamp, so it is computed only when asked for.
    if (chain != m_inverseChain) {
        m_inverseWorld = glm::inverse(World());
        m_inverseChain = chain;
    }
    return m_inverseWorld;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(World() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->m_parent)
        at = at->m_parent;
    return *at;
}

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->m_parent)
        if (at == &ancestor) return true;
    return false;
}

// The answer follows m_parent, so SetParent must unlink before it changes that field and link
// after.
std::vector<Transform*>& Transform::Siblings() const {
    return m_parent ? m_parent->m_children : m_gameObject->m_scene->m_roots;
}

void Transform::Unlink() {
    auto& siblings = Siblings();
    const auto at = std::find(siblings.rbegin(), siblings.rend(), this);
    // The reverse iterator has to be advanced by one before base() gives the forward iterator to
    // the same element.
    if (at != siblings.rend()) siblings.erase(std::next(at).base());
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("\"{}\" cannot become a child of its own descendant \"{}\"",
                   m_gameObject->Name(), parent->m_gameObject->Name());
        return;
    }
    // The world pose in one walk up the chain: the position through each level's local
    // transform, the rotations and scales multiplied on. Only keepWorld needs it.
    glm::vec3 position = m_localPosition;
    glm::quat rotation = m_localRotation;
    glm::vec3 scale = m_localScale;
    if (keepWorld) {
        for (const Transform* at = m_parent; at; at = at->m_parent) {
            position = at->m_localPosition + at->m_localRotation * (at->m_localScale * position);
            rotation = at->m_localRotation * rotation;
            scale = at->m_localScale * scale;
        }
    }

    // The old ancestors are stamped while the link to them still exists; the later TouchSubtree
    // reaches only the new ones.
    if (m_parent) m_parent->TouchSubtree();
    Unlink();
    m_parent = parent;
    Touch();
    TouchSubtree();
    Scene& target = parent ? *parent->m_gameObject->m_scene : *m_gameObject->m_scene;
    if (&target != m_gameObject->m_scene) target.Adopt(*m_gameObject);
    Siblings().push_back(this);

    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's scale
        // is 0 no division is possible, and the local scale stays as it was.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f) m_localScale[axis] = scale[axis] / parentScale[axis];
        Touch();
    }
    // This may run hooks, so it comes last, when links, scene and pose are all in place.
    target.RefreshActive(*m_gameObject);
}

// One fresh number goes to this transform and all its ancestors, so a differing value on an
// ancestor tells of a change somewhere below it.
void Transform::TouchSubtree() {
    const uint64_t version = ++s_subtreeVersions;
    for (Transform* at = this; at; at = at->m_parent)
        at->m_subtreeVersion = version;
}

uint64_t Transform::ChainVersion() const {
    uint64_t version = m_version;
    for (const Transform* at = m_parent; at; at = at->m_parent)
        version = std::max(version, at->m_version);
    return version;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions without this transform, since it is taken out first. With three
// siblings, SetAsLastSibling passes 3, which is clamped to 2; negative values become 0.
void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Each step looks only at direct children and takes the first with that name, without coming back
// to try another. An empty path gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : at->m_children) {
            if (child->m_gameObject->Name() == step) {
                next = child;
                break;
            }
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace platform
