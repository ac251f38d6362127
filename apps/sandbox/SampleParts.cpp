/*
 * Builds the UI objects that samples show. Boxes and labels both start as a positioned, sized rect
 * under a parent and then get their image or text component, so they can be nested under a canvas
 * or under each other. Parts of the real game come another way: its scene is loaded from file and
 * single objects are cloned out of it.
 */
#include "SampleParts.h"

#include "platform/Log.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// The new object joins the parent's own scene, so the parent must already belong to one.
platform::GameObject& MakeRect(platform::Transform& parent, const std::string& name, glm::vec2 at,
                               glm::vec2 size) {
    platform::GameObject& object =
        parent.GetGameObject().GetScene().CreateObject({.name = name, .parent = &parent});
    object.GetTransform().SetLocalPosition({at, 0.0f});
    object.AddComponent<platform::UiRect>().m_size = size;
    return object;
}

}  // namespace

platform::Transform& MakeCanvas(platform::Scene& scene) {
    platform::GameObject& canvas = scene.CreateObject({.name = "Canvas"});
    canvas.AddComponent<platform::Canvas>();
    return canvas.GetTransform();
}

// The caller owns the result and must keep it alive for as long as it calls CopyFrom on it.
std::unique_ptr<platform::Scene> LoadGameScene() {
    return platform::LoadSceneFile("MainGame");
}

platform::GameObject* CopyFrom(const platform::Scene& from, const std::string& path,
                               platform::Transform& parent, const std::string& sample) {
    const platform::GameObject* original = from.Find(path);
    if (!original) {
        platform::Log::Error("the {} sample finds no {} in the scene {}", sample, path,
                             from.Name());
        return nullptr;
    }
    return &platform::Instantiate(*original, &parent);
}

platform::Image& MakeBox(platform::Transform& parent, const std::string& name, glm::vec2 at,
                         glm::vec2 size, glm::vec4 colour) {
    auto& image = MakeRect(parent, name, at, size).AddComponent<platform::Image>();
    image.m_color = colour;
    // Boxes let pointer hits through; a sample that wants one to react must turn this on in the
    // returned image.
    image.m_raycastTarget = false;
    return image;
}

// The text also becomes the object's name.
platform::Text& MakeLabel(platform::Transform& parent, const std::string& text, glm::vec2 at,
                          glm::vec2 size, int fontSize, glm::vec4 colour) {
    auto& label = MakeRect(parent, text, at, size).AddComponent<platform::Text>();
    label.m_text = text;
    label.m_fontSize = fontSize;
    label.m_color = colour;
    label.m_wrap = false;
    label.m_raycastTarget = false;
    return label;
}
