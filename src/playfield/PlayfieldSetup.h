// Start-up of the play field: its component types for templates and scenes, and which physics
// layers touch.
#pragma once

namespace platform {
class ComponentRegistry;
}

// The play field's components.
void RegisterPlayfieldComponents(platform::ComponentRegistry& registry);

// Cell parts (sensors) touch only each other; balls do not touch balls or the catch volumes;
// floor volumes and catch volumes see cells. Applied once (changing the matrix re-adds every
// body); the tower asks for it when it wakes.
void SetupPlayfieldLayers();
