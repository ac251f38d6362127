/*
 * Answers presses on buttons with sound, scale and a bus event, and logs presses that are held.
 * OnButtonAudio and OnButtonPressed both build on PressWatch: their pointer handlers set and clear
 * isDown, and its Update measures the hold. AddBtnPressComponent hands out the audio part to the
 * widgets below it.
 */
#include "effects/ButtonFeedback.h"

#include "engine/audio/AudioManager.h"
#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "services/EventsMgr.h"
#include "services/PUBLIC_EVENT_TYPE.h"

#include <any>

namespace {

float Now() {
    return float(platform::Time::ScaledTime());
}

}  // namespace

void PressWatch::NoteDown() {
    isDown = true;
    lastIsDownTime = Now();
}

void PressWatch::Update() {
    // Time is the game's scaled time, so a hold does not ripen while that clock stands still.
    if (!isDown || Now() - lastIsDownTime <= delay) return;
    platform::Log::Info("长按");
    lastIsDownTime = Now();
    // Ending the hold here is what limits the note to one per press.
    isDown = false;
}

void OnButtonAudio::OnPointerDown(const platform::PointerEventData&) {
    NoteDown();
    Engine::AudioManager::PlayEffectAudio("button", false, false);
}

// The branches overlap at zero and the first match wins: (0, 0) counts as unmirrored, while (0,
// -1) is mirrored in both axes. (-1, 1) with size 0.92 gives (-0.92, 0.92, 0.92).
glm::vec3 OnButtonPressed::Mirrored(glm::vec3 current, float size) {
    float x = current.x, y = current.y;
    if (x >= 0 && y >= 0) return {size, size, size};
    if (x <= 0 && y <= 0) return {-size, -size, size};
    if (x >= 0 && y <= 0) return {size, -size, size};
    return {-size, size, size};
}

void OnButtonPressed::OnPointerDown(const platform::PointerEventData&) {
    NoteDown();
    platform::Transform& t = GetTransform();
    t.SetLocalScale(Mirrored(t.LocalScale(), kPressed));
    PUBLIC_EVENT_TYPE type = GetGameObject().Name() == "close"
                                 ? PUBLIC_EVENT_TYPE::COMMON_CLOSEBUTTON_CLICK
                                 : PUBLIC_EVENT_TYPE::COMMON_BUTTON_CLICK;
    EventsMgr::Instance().TriggerEvent(
        EventKey(type), std::any(platform::Ref<platform::GameObject>(GetGameObject())));
}

void OnButtonPressed::OnPointerUp(const platform::PointerEventData&) {
    isDown = false;
    platform::Transform& t = GetTransform();
    // Only the signs of the scale are kept; released size is 1 on every axis, whatever it was
    // before the press.
    t.SetLocalScale(Mirrored(t.LocalScale(), 1.0f));
}

void AddBtnPressComponent::Update() {
    // m_searchedAt starts at the largest 64-bit value, so the first Update does not mistake a
    // fresh subtree for one already searched.
    if (GetTransform().SubtreeVersion() == m_searchedAt) return;
    auto fit = [](platform::Component* widget) {
        platform::GameObject& object = widget->GetGameObject();
        // The check also covers an object that is both button and toggle, which gets one
        // component, not two.
        if (!object.GetComponent<OnButtonAudio>()) object.AddComponent<OnButtonAudio>();
    };
    GetGameObject().GetComponentsInChildren(m_buttons);
    GetGameObject().GetComponentsInChildren(m_toggles);
    for (platform::Button* button : m_buttons)
        fit(button);
    for (platform::Toggle* toggle : m_toggles)
        fit(toggle);
    // Read after fitting: the components added just now are no reason to look again.
    m_searchedAt = GetTransform().SubtreeVersion();
}

void RegisterButtonFeedback(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<OnButtonAudio>("OnButtonAudio", {Field("delay", &OnButtonAudio::delay)});
    registry.Add<OnButtonPressed>("OnButtonPressed", {Field("delay", &OnButtonPressed::delay)});
    registry.Add<AddBtnPressComponent>("AddBtnPressComponent");
}
