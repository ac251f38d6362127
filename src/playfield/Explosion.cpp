#include "playfield/Explosion.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

void PushAway(const glm::vec3& centre, float radius, float force) {
    for (platform::Collider* collider : platform::Physics::OverlapSphere(centre, radius)) {
        auto* body = collider->GetGameObject().GetComponent<platform::Rigidbody>();
        if (!body) continue;
        body->SetVerticalLock(false);
        body->AddExplosionForce(force, centre, radius);
    }
}
