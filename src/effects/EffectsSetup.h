// The effect components that templates and scenes may name.
#pragma once

namespace platform {
class ComponentRegistry;
}

void RegisterEffectsComponents(platform::ComponentRegistry& registry);
