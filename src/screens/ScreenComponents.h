// Registers the screens' component types and their bindable methods for scene and template
// files. Call once at start-up, before the first file loads.
#pragma once

namespace platform {
class ComponentRegistry;
}

void RegisterScreenComponents(platform::ComponentRegistry& registry);
