// The boxes the physics tests build: a static one standing alone, or a dynamic one, a body with
// one box collider. Each collider is named as its owner, for the world's error messages.
#pragma once

#include "platform/physics/detail/PhysicsWorld.h"

namespace boxes {

inline platform::ColliderId StaticBox(platform::PhysicsWorld& world, glm::vec3 at, glm::vec3 size,
                                      bool trigger = false, int layer = 0) {
    platform::ColliderDef c;
    c.name = "static";
    c.size = size;
    c.isTrigger = trigger;
    c.layer = layer;
    c.pose.position = at;
    return world.CreateCollider(c);
}

struct Box {
    platform::BodyId body;
    platform::ColliderId collider;
};

// A body of def carrying a box of the given size at its centre.
inline Box DynamicBox(platform::PhysicsWorld& world, const platform::BodyDef& def,
                      glm::vec3 size = glm::vec3(1.0f)) {
    Box box;
    box.body = world.CreateBody(def);
    platform::ColliderDef c;
    c.name = def.name;
    c.size = size;
    c.body = box.body;
    box.collider = world.CreateCollider(c);
    return box;
}

}  // namespace boxes
