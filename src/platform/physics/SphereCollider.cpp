/*
 * Stores the radius, announces each change through ShapeChanged and fills in the sphere's
 * definition.
 */
#include "platform/physics/SphereCollider.h"

namespace platform {

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void SphereCollider::DescribeShape(ColliderDef& def) const {
    def.shape = ShapeKind::Sphere;
    def.radius = m_radius;
}

}  // namespace platform
