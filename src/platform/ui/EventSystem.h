// Sends the pointer's events to the widgets under it, once per frame from Input: enter and exit,
// down, up, click, and begin drag, drag, end drag. Who gets which event is in docs/ui.md. One per
// scene, on any object; it looks at the canvases of its own scene.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class GameObject;

class EventSystem : public Component {
public:
    // How far (pixels) a pressed pointer moves before the press becomes a drag.
    float m_dragThreshold = 10.0f;

protected:
    // Every frame, in the update phase: reads this frame's pointer from Input and sends the
    // events, so the handlers run there like any other Update.
    void Update() override;

private:
    void Hover(GameObject* hit);
    void Press(GameObject* hit);
    void Move();
    void Release(GameObject* hit);

    PointerEventData m_pointer;
    Ref<GameObject> m_clickTarget;  // the nearest click handler at the press
    bool m_clickEligible = false;
};

}  // namespace platform
