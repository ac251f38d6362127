// What a widget learns about the pointer, and the handler interfaces a Component implements to
// receive pointer events from the EventSystem (see docs/ui.md for who gets which event).
#pragma once

#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

namespace platform {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, bottom-left origin, y up
    glm::vec2 delta{0.0f};          // movement since the previous frame, pixels
    glm::vec2 pressPosition{0.0f};  // where the current press began
    bool pressed = false;
    bool dragging = false;
    Ref<GameObject> hovered;  // the top-most widget under the pointer
    Ref<GameObject> press;    // the object that got pointer down
    Ref<GameObject> drag;     // the object that handles this press's drag
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

class PointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

// Begin and end are optional; a component is a drag target because it follows the drag.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& event) { (void)event; }
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) { (void)event; }

protected:
    ~DragHandler() = default;
};

// Narrows where the graphic on the same object takes the pointer (an overlay that lets touches
// through a hole). The pointer passes through wherever a filter answers false.
class RaycastFilter {
public:
    virtual bool RaycastLocationValid(glm::vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace platform
