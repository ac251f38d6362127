// The --show-fps label: a frame-rate counter in the top-left corner, over every screen, kept
// across the change from the start scene to the game.
#pragma once

namespace platform {
class Scene;
}

// Adds it as a root of the running scene.
void AddFpsLabel(platform::Scene& scene);
