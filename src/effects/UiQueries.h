// Questions about the UI from code: whether a touch lies over a widget, and a floating text made
// from the "Prefab/Ui/ShowText" template.
#pragma once

#include "util/Singleton.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace platform {
class Canvas;
class GameObject;
class Transform;
}  // namespace platform

class ClickIsOverUI {
public:
    static ClickIsOverUI Instance;

    // The finger's touch (finger 0 is also the mouse pointer) lies over a widget of the running
    // scene; false for a finger that is not down.
    bool IsPointerOverUIObject(int fingerId) const;
    // The screen position (pixels, bottom-left origin) lies over a widget of the running scene.
    bool IsPointerOverUIObject(glm::vec2 screenPosition) const;
    // The same, on that canvas's widgets only.
    bool IsPointerOverUIObject(const platform::Canvas& canvas, glm::vec2 screenPosition) const;
};

class UiUtil : public Util::Singleton<UiUtil> {
public:
    static constexpr const char* kTemplate = "Prefab/Ui/ShowText";

    // White text of that font size at the world position, under parent. Null when the template
    // cannot be loaded (the loader logged why).
    platform::GameObject* ShowText(platform::Transform& parent, glm::vec3 worldPosition,
                                   const std::string& text, int size);
    platform::GameObject* ShowText(platform::Transform& parent, glm::vec3 worldPosition,
                                   const std::string& text, glm::vec4 color, int size);

private:
    friend class Util::Singleton<UiUtil>;
    UiUtil() = default;
};
