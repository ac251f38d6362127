// Finding objects by name in the running scene, the way popups find their layers and buttons.
#pragma once

#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

// The first object named name in the running scene, in tree order, active or not; null if none.
platform::GameObject* FindInScene(std::string_view name);
// Every descendant of root (root itself left out) named name, in hierarchy order.
std::vector<platform::GameObject*> FindDescendants(platform::GameObject& root,
                                                   std::string_view name);
