// A sphere collider: a radius around the centre, scaled by the object's largest scale axis.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    void DescribeShape(ColliderDef& def) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace platform
