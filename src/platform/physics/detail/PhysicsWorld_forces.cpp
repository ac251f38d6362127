// Forces: the three force modes and the explosion push.
#include "platform/Log.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsWorldImpl.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace platform {

// Force acts over the coming step and Impulse at once, both divided by the body's mass;
// VelocityChange gives the same change in speed whatever the mass.
void PhysicsWorld::AddForce(BodyId id, glm::vec3 force, ForceMode mode) {
    BodyRecord* body = m_impl->Body(id);
    if (!body || body->def.isKinematic) return;
    if (!IsFinite(force)) {
        Log::Error("Physics: force on '{}' refused: it is not a number", body->def.name);
        return;
    }
    btRigidBody& rigid = *body->rigid;
    rigid.activate(true);
    switch (mode) {
        case ForceMode::Force:
            // Bullet keeps the sum until the next step and clears it after.
            rigid.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            // Bullet's apply calls scale by the linear factor themselves; a velocity set directly
            // must do it here, or locked axes would move.
            rigid.setLinearVelocity(rigid.getLinearVelocity() +
                                    ToBt(force) * rigid.getLinearFactor());
            break;
    }
}

void PhysicsWorld::AddExplosionForce(BodyId id, float force, glm::vec3 centre, float radius) {
    BodyRecord* body = m_impl->Body(id);
    if (!body || body->def.isKinematic) return;
    if (!std::isfinite(force) || !IsFinite(centre) || !(radius >= 0.0f) || !std::isfinite(radius)) {
        Log::Error("Physics: explosion on '{}' refused: force, centre or radius is not usable",
                   body->def.name);
        return;
    }
    btRigidBody& rigid = *body->rigid;
    const glm::vec3 massCentre = ToGlm(rigid.getCenterOfMassPosition());
    ClosestPoint nearest{massCentre, glm::length(centre - massCentre), false};
    for (ColliderId cid : body->solids) {
        const ClosestPoint p = ClosestPointOnShape(m_impl->Placed(*m_impl->Collider(cid)), centre);
        // A lone solid always replaces the mass centre; with several, one must be nearer than the
        // best so far or contain the blast centre.
        if (body->solids.size() == 1 || p.distance < nearest.distance || p.inside) nearest = p;
        if (p.inside) break;
    }
    if (radius > 0.0f && nearest.distance > radius) return;

    // Must come before the push, since applyForce scales by the factors held at that moment.
    // Bodies out of range have already returned with their lock kept.
    m_impl->ReleaseLock(*body);
    // Falls off linearly: force 100, radius 10 and distance 4 give 60, and the edge gives 0.
    // Radius 0 means full force at any distance.
    const float strength = radius > 0.0f ? force * (1.0f - nearest.distance / radius) : force;
    const glm::vec3 at = nearest.inside ? massCentre : nearest.point;
    glm::vec3 direction = at - centre;
    const float length = glm::length(direction);
    // A blast at the mass centre has no direction, so it pushes straight up instead of dividing by
    // zero.
    direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    rigid.activate(true);
    rigid.applyForce(ToBt(direction * strength), ToBt(at - massCentre));
}

}  // namespace platform
