/*
 * Turns the polled pointer into handler calls. Each frame Update refreshes m_pointer, finds the
 * widget under a touch, then runs hover, press, move and release in that order, so a tap that
 * starts and ends within one frame still gets its down, up and click. Press picks the receivers
 * for the whole gesture by climbing from the hit object to the nearest one with an enabled
 * handler; Move and Release use those stored references rather than whatever lies under the
 * pointer later.
 */
#include "platform/ui/EventSystem.h"

#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiDrawList.h"

#include <glm/geometric.hpp>

#include <utility>
#include <vector>

namespace platform {
namespace {

// The receivers of one event on an object: enabled components on an active object, taken before
// any of them runs, so that components a handler adds wait for the next event.
template <class Handler>
std::vector<std::pair<Component*, Handler*>> HandlersOn(const GameObject& object) {
    // Keeps the component beside its handler, because Send needs the component to check again that
    // it is still enabled.
    std::vector<std::pair<Component*, Handler*>> handlers;
    if (!object.ActiveInHierarchy()) return handlers;
    for (const auto& component : object.Components()) {
        if (auto* handler = ComponentAs<Handler>(component.get());
            handler && component->IsActiveAndEnabled())
            handlers.emplace_back(component.get(), handler);
    }
    return handlers;
}

template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    if (!object) return;
    for (auto [component, handler] : HandlersOn<Handler>(*object)) {
        // A handler may switch off a later one on the same object.
        if (component->IsActiveAndEnabled()) call(*handler);
    }
}

// The object itself or its nearest ancestor that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    // An object whose matching handlers are all disabled is passed over, so an ancestor can take
    // the event instead.
    for (Transform* at = from ? &from->GetTransform() : nullptr; at; at = at->Parent()) {
        if (!HandlersOn<Handler>(at->GetGameObject()).empty()) return &at->GetGameObject();
    }
    return nullptr;
}

}  // namespace

void EventSystem::Update() {
    glm::vec2 position = Input::PointerPosition();
    m_pointer.delta = position - m_pointer.position;
    m_pointer.position = position;

    bool down = Input::PointerDown();
    bool up = Input::PointerUp();
    // With no touch there is no raycast and hit stays null, so nothing is hovered. The stored
    // pressed flag keeps the raycast going on the frame of the release, where Release needs the
    // hit.
    bool touching = down || Input::PointerPressed() || m_pointer.pressed;
    GameObject* hit = nullptr;
    if (touching) {
        auto items = CollectUiDrawList(GetGameObject().GetScene());
        hit = RaycastTop(items, glm::vec2(Input::ScreenSize()), position);
    }

    Hover(hit);
    if (down) Press(hit);
    if (m_pointer.pressed) Move();
    if (up && m_pointer.pressed) {
        Release(hit);
        Hover(nullptr);  // the touch has left the screen
    }
}

void EventSystem::Hover(GameObject* hit) {
    GameObject* old = m_pointer.hovered.Get();
    if (old == hit) return;
    // Objects that hold both the old and the new widget stay entered.
    Transform* shared = nullptr;
    // Climbs from the new widget to the first object that also holds the old one. With no old
    // widget, shared stays null and the whole chain up to the root is entered.
    for (Transform* at = hit ? &hit->GetTransform() : nullptr; at && old; at = at->Parent()) {
        if (old->GetTransform().IsChildOf(*at)) {
            shared = at;
            break;
        }
    }
    // Stored before anything is sent, so exit handlers already see the new widget in hovered.
    m_pointer.hovered = hit;
    for (Transform* at = old ? &old->GetTransform() : nullptr; at && at != shared;
         at = at->Parent())
        Send<PointerExitHandler>(&at->GetGameObject(),
                                 [&](auto& h) { h.OnPointerExit(m_pointer); });
    for (Transform* at = hit ? &hit->GetTransform() : nullptr; at && at != shared;
         at = at->Parent())
        Send<PointerEnterHandler>(&at->GetGameObject(),
                                  [&](auto& h) { h.OnPointerEnter(m_pointer); });
}

void EventSystem::Press(GameObject* hit) {
    m_pointer.pressed = true;
    m_pointer.dragging = false;
    m_pointer.pressPosition = m_pointer.position;
    m_pointer.press = FindHandler<PointerDownHandler>(hit);
    m_pointer.drag = FindHandler<DragHandler>(hit);
    m_clickTarget = FindHandler<PointerClickHandler>(hit);
    // Starts true only with a click handler under the press; Move withdraws it when a different
    // object begins to drag.
    m_clickEligible = m_clickTarget != nullptr;
    Send<PointerDownHandler>(m_pointer.press.Get(), [&](auto& h) { h.OnPointerDown(m_pointer); });
}

void EventSystem::Move() {
    GameObject* drag = m_pointer.drag.Get();
    if (!drag) return;
    if (!m_pointer.dragging &&
        glm::distance(m_pointer.position, m_pointer.pressPosition) >= m_dragThreshold) {
        m_pointer.dragging = true;
        // Someone else took the gesture (a scroll view around a button): no click.
        if (drag != m_clickTarget.Get()) m_clickEligible = false;
        Send<DragHandler>(drag, [&](auto& h) { h.OnBeginDrag(m_pointer); });
    }
    // The frame that begins a drag also sends its first OnDrag if the pointer moved in it; a
    // pointer held still sends none.
    if (m_pointer.dragging && m_pointer.delta != glm::vec2(0.0f))
        Send<DragHandler>(drag, [&](auto& h) { h.OnDrag(m_pointer); });
}

void EventSystem::Release(GameObject* hit) {
    Send<PointerUpHandler>(m_pointer.press.Get(), [&](auto& h) { h.OnPointerUp(m_pointer); });
    GameObject* click = m_clickTarget.Get();
    // The release must resolve to the same click handler as the press. Sliding from a button's
    // label to its icon still clicks, while letting go outside the button does not.
    if (m_clickEligible && click && FindHandler<PointerClickHandler>(hit) == click)
        Send<PointerClickHandler>(click, [&](auto& h) { h.OnPointerClick(m_pointer); });
    if (m_pointer.dragging)
        Send<DragHandler>(m_pointer.drag.Get(), [&](auto& h) { h.OnEndDrag(m_pointer); });
    // Cleared only after up, click and end drag are sent, so those handlers still see the press
    // and drag state of the gesture.
    m_pointer.pressed = false;
    m_pointer.dragging = false;
    m_pointer.press = nullptr;
    m_pointer.drag = nullptr;
    m_clickTarget = nullptr;
    m_clickEligible = false;
}

}  // namespace platform
