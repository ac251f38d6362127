// What the samples build their scenes from: a canvas and plain UI boxes and labels on it. The
// canvas is the 720 x 1280 reference screen, origin at its centre, y up; the scene owns it all.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace platform {
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace platform

platform::Transform& MakeCanvas(platform::Scene& scene);

// The game's "MainGame" scene, not running, to copy parts from; null (logged) when it cannot load.
std::unique_ptr<platform::Scene> LoadGameScene();

// A copy of the object at path ("Canvas/WinView/Body") in `from`, under parent; null, logged with
// the sample's name, when there is no such object.
platform::GameObject* CopyFrom(const platform::Scene& from, const std::string& path,
                               platform::Transform& parent, const std::string& sample);

// A plain coloured rect centred at `at` (local to parent).
platform::Image& MakeBox(platform::Transform& parent, const std::string& name, glm::vec2 at,
                         glm::vec2 size, glm::vec4 colour);

// One line of text centred in a rect at `at`.
platform::Text& MakeLabel(platform::Transform& parent, const std::string& text, glm::vec2 at,
                          glm::vec2 size, int fontSize, glm::vec4 colour);
