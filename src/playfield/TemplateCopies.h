// Play-field effects: copies of effect templates placed under a holder, removed after a time.
#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// A copy of the template at path under parent (local values of the template kept), or null with
// an error log when the template is missing. The scene owns the copy.
platform::GameObject* SpawnTemplate(const std::string& path, platform::Transform* parent);

// The same, placed at a local position and turn under parent before it becomes active there, so
// the bodies in it come into the physics world at their places.
platform::GameObject* SpawnTemplatePlaced(const std::string& path, platform::Transform& parent,
                                          const glm::vec3& position, const glm::vec3& angles);

// Removes the object after `seconds` of scaled time, whoever made it.
void RemoveAfter(platform::GameObject& object, float seconds);
