// Registers the drawing components and their serialised fields for scene and template files
// (forms in docs/rendering.md). Call once at start-up, before the first file is loaded.
#pragma once

namespace platform {

class ComponentRegistry;

// MeshRenderer, FacingCull, Camera, Light, ParticleBurst.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace platform
