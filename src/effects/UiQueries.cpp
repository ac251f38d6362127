/*
 * Answers hit tests by turning a finger into a screen position and asking the platform's UI
 * raycast, on the active scene or on one given canvas. UiUtil::ShowText copies the loaded template
 * under the parent, then places it and fills in its text.
 */
#include "effects/UiQueries.h"

#include "engine/loading/ResourcesLoad.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneLoading.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

ClickIsOverUI ClickIsOverUI::Instance;

bool ClickIsOverUI::IsPointerOverUIObject(int fingerId) const {
    for (const platform::Touch& touch : platform::Input::Touches())
        if (touch.fingerId == fingerId) return IsPointerOverUIObject(touch.position);
    // Touches are searched first, so a touch with id 0 wins over the pointer, which counts only
    // while it is pressed.
    if (fingerId == 0 && platform::Input::PointerPressed())
        return IsPointerOverUIObject(platform::Input::PointerPosition());
    return false;
}

bool ClickIsOverUI::IsPointerOverUIObject(glm::vec2 screenPosition) const {
    const platform::Scene* scene = platform::SceneLoading::Active();
    // Without an active scene the answer is false.
    return scene && platform::IsOverUi(*scene, screenPosition);
}

bool ClickIsOverUI::IsPointerOverUIObject(const platform::Canvas& canvas,
                                          glm::vec2 screenPosition) const {
    return platform::IsOverUi(canvas, screenPosition);
}

platform::GameObject* UiUtil::ShowText(platform::Transform& parent, glm::vec3 worldPosition,
                                       const std::string& text, int size) {
    return ShowText(parent, worldPosition, text, glm::vec4(1.0f), size);
}

platform::GameObject* UiUtil::ShowText(platform::Transform& parent, glm::vec3 worldPosition,
                                       const std::string& text, glm::vec4 color, int size) {
    auto original = ResourcesLoad::Load<platform::GameObject>(kTemplate);
    if (!original) return nullptr;
    platform::GameObject& shown = platform::Instantiate(*original, &parent);
    // Set after parenting and in world space, so the parent's own position does not shift the
    // text; the local scale of 1 still lets the parent's scale act on it.
    shown.GetTransform().SetPosition(worldPosition);
    shown.GetTransform().SetLocalScale(glm::vec3(1.0f));
    // A template without a Text still yields the placed object.
    if (auto* label = shown.GetComponentInChildren<platform::Text>(true)) {
        label->m_text = text;
        label->m_fontSize = size;
        label->m_color = color;
    }
    return &shown;
}
