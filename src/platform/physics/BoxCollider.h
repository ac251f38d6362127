// A box collider: an edge length per axis around the centre, in the object's scaled space.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider final : public Collider {
public:
    const glm::vec3& Size() const { return m_size; }
    // Sizes must be positive; a bad size is refused with an error naming the object.
    void SetSize(const glm::vec3& size);

protected:
    void DescribeShape(ColliderDef& def) const override;

private:
    glm::vec3 m_size{1.0f};
};

}  // namespace platform
