// Every component type of the platform itself (UI, physics, rendering, audio), for the registry
// that templates and scenes are read through.
#pragma once

namespace platform {

class ComponentRegistry;

void RegisterBuiltInComponents(ComponentRegistry& registry);

}  // namespace platform
