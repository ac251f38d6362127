// Every component type that the game's templates and scenes may name, and the hook-up of the
// resource loader to the scene core. The program calls UseGameResources once at start-up, before
// the first scene loads; tests and benchmarks that load the game's files use the same two calls.
#pragma once

namespace platform {
class ComponentRegistry;
}

void RegisterGameComponents(platform::ComponentRegistry& registry);

// Registers the game's components with the global registry, loads scenes from "Scenes/<name>"
// and view templates through the resource loader.
void UseGameResources();
