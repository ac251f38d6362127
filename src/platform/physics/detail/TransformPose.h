// World poses of transforms by composing local values (no matrices), exact while no parent is
// skewed; the physics sync runs these for the bodies and colliders that moved.
#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Transform.h"

namespace platform {

// The pose of `t` in the frame of `ancestor` (null: the world), with the scale the chain
// between them applies. `ancestor` must be an ancestor of `t` or null.
inline ScaledPose PoseIn(const Transform& t, const Transform* ancestor = nullptr) {
    ScaledPose result{{t.LocalPosition(), t.LocalRotation()}, t.LocalScale()};
    for (const Transform* at = t.Parent(); at != ancestor; at = at->Parent()) {
        result.pose.position =
            at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * result.pose.position);
        result.pose.rotation = at->LocalRotation() * result.pose.rotation;
        result.scale = at->LocalScale() * result.scale;
    }
    return result;
}

// Moves `t` to a world pose under a parent at parentPose (PoseIn of the parent); its local scale
// stays.
inline void SetWorldPose(Transform& t, const Pose& pose, const ScaledPose& parentPose) {
    const glm::quat toParent = glm::inverse(parentPose.pose.rotation);
    t.SetLocalPosition((toParent * (pose.position - parentPose.pose.position)) / parentPose.scale);
    t.SetLocalRotation(toParent * pose.rotation);
}

// Moves `t` to a world pose; its local scale stays.
inline void SetWorldPose(Transform& t, const Pose& pose) {
    const Transform* parent = t.Parent();
    if (!parent) {
        t.SetLocalPosition(pose.position);
        t.SetLocalRotation(pose.rotation);
        return;
    }
    SetWorldPose(t, pose, PoseIn(*parent));
}

}  // namespace platform
