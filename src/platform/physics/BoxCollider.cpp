#include "platform/physics/BoxCollider.h"

namespace platform {

std::unique_ptr<Component> BoxCollider::Clone() const {
    return std::make_unique<BoxCollider>(*this);
}

void BoxCollider::SetSize(const glm::vec3& size) {
    m_size = size;
    ShapeChanged();
}

void BoxCollider::DescribeShape(ColliderDef& def) const {
    def.shape = ShapeKind::Box;
    def.size = m_size;
}

}  // namespace platform
