// Removing play-field objects: detach at once, destroy at the end of the frame.
#pragma once

namespace platform {
class GameObject;
}

// Detaches the object (it reports no parent from now on, keeping its world pose) and asks for its
// destruction at the end of the frame; until then it still answers. Safe to ask twice.
void RemoveObject(platform::GameObject& object);
