// What a press on a button feels like: the click sound, the button giving way under the finger,
// and the "long press" note once a press is held past `delay`.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace platform {
class Button;
class ComponentRegistry;
class Toggle;
}  // namespace platform

// Notes a press and writes "长按" once when it is held longer than `delay` seconds.
class PressWatch : public platform::Component {
public:
    float delay = 0.2f;
    bool isDown = false;
    float lastIsDownTime = 0.0f;  // game seconds when the press began

protected:
    void NoteDown();
    void Update() override;
};

// Plays "button" on every press.
class OnButtonAudio : public PressWatch,
                      public platform::PointerDownHandler,
                      public platform::PointerUpHandler,
                      public platform::PointerExitHandler {
public:
    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData&) override { isDown = false; }
    void OnPointerExit(const platform::PointerEventData&) override { isDown = false; }
};

// Shrinks the button to 0.92 while pressed, keeping its mirroring, and raises the bus event
// "COMMON_CLOSEBUTTON_CLICK" (an object named "close") or "COMMON_BUTTON_CLICK".
class OnButtonPressed : public PressWatch,
                        public platform::PointerDownHandler,
                        public platform::PointerUpHandler,
                        public platform::PointerExitHandler {
public:
    static constexpr float kPressed = 0.92f;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    void OnPointerExit(const platform::PointerEventData&) override { isDown = false; }

    // The scale of `size` with the mirroring of `current` in x and y; z stays positive.
    static glm::vec3 Mirrored(glm::vec3 current, float size);
};

// Gives every button and toggle below it that has no OnButtonAudio one, so buttons that appear
// later click too; it looks again only after something below it changed.
class AddBtnPressComponent : public platform::Component {
protected:
    void Update() override;

private:
    std::vector<platform::Button*> m_buttons;
    std::vector<platform::Toggle*> m_toggles;
    std::uint64_t m_searchedAt = ~std::uint64_t{0};  // the subtree's version at the last search
};

void RegisterButtonFeedback(platform::ComponentRegistry& registry);
