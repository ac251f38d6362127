// Copies of object trees (templates): deep copies with their references pointed into the copy.
#pragma once

#include "platform/GameObject.h"

namespace platform {

class Scene;
class Transform;

// Copies original and its subtree under parent (local values kept), or as a root of the running
// scene when parent is null. Refs inside the copy that pointed into the original tree point to
// the matching copy; others are kept. Hooks run once the whole copy is built.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// The same, as a root of a given scene.
GameObject& Instantiate(const GameObject& original, Scene& scene);

}  // namespace platform
