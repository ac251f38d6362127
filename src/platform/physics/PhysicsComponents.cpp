/*
 * Ties each serialised field name to the setter that applies it, so a value from a file takes the
 * same path as a call from code. The strings belong to the file format: changing one affects
 * existing files, while renaming a setter does not.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/resources/ComponentRegistry.h"

namespace platform {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<Rigidbody>(
        "Rigidbody",
        {Field("mass", &Rigidbody::SetMass), Field("isKinematic", &Rigidbody::SetIsKinematic),
         Field("useGravity", &Rigidbody::SetUseGravity),
         Field("constraints", &Rigidbody::SetConstraints),
         Field("verticalLock", &Rigidbody::SetVerticalLock),
         Field("canSleep", &Rigidbody::SetCanSleep),
         Field("collisionDetectionMode", &Rigidbody::SetCollisionDetectionMode)});
    // The isTrigger and center setters are inherited from Collider, so Field receives pointers to
    // Collider's members here.
    registry.Add<BoxCollider>("BoxCollider", {Field("isTrigger", &BoxCollider::SetIsTrigger),
                                              Field("center", &BoxCollider::SetCenter),
                                              Field("size", &BoxCollider::SetSize)});
    registry.Add<SphereCollider>(
        "SphereCollider",
        {Field("isTrigger", &SphereCollider::SetIsTrigger),
         Field("center", &SphereCollider::SetCenter), Field("radius", &SphereCollider::SetRadius)});
}

}  // namespace platform
