// The renderer's shader sources (without the version line, see GlProgram).
#pragma once

namespace platform::detail::shaders {

// Lit meshes, one draw per mesh: per instance a model matrix, a colour and (uv offset, edge).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// A full-screen gradient or picture behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particles: per instance (position, size) and a colour.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// UI triangles in normalised device coordinates with uv and colour; uEffect 1..3 draws a noise
// flash, a dark screen with a rectangular hole, or one with a round hole (canvas units).
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace platform::detail::shaders
