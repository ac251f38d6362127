// Every component type that the game's templates and scenes may name. The program registers them
// once at start-up, before the first scene loads; so does the test that loads every resource.
#pragma once

namespace platform {
class ComponentRegistry;
}

void RegisterGameComponents(platform::ComponentRegistry& registry);
