// Registers Rigidbody, BoxCollider and SphereCollider with their serialised fields for template
// and scene files.
#pragma once

namespace platform {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace platform
