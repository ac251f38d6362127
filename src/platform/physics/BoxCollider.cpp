/*
 * Keeps a box's edge lengths and supplies them as the shape part of the collider's definition.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

void BoxCollider::SetSize(const glm::vec3& size) {
    m_size = size;
    ShapeChanged();
}

void BoxCollider::DescribeShape(ColliderDef& def) const {
    def.shape = ShapeKind::Box;
    def.size = m_size;
}

}  // namespace platform
