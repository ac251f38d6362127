// The catch volumes around the tower hug its widest floor, so that a cell knocked off close along
// the tower still falls into them.
#pragma once

namespace platform {
class GameObject;
}

// How far (in the tower's frame, from its axis) the outermost footprint corner of the cells of
// floor reaches.
float CellReach(const platform::GameObject& tower, const platform::GameObject& floor);

// Moves the tower's catch volumes (its PlantView objects, boxes whose local z points away from
// the axis) along their directions, so that their inner faces stand a little outside reach.
void FitCatchVolumes(platform::GameObject& tower, float reach);
