/*
 * Records the pointer and the content position when a drag begins, then places the content from
 * those two on every drag event, so rounding never builds up.
 */
#include "platform/ui/ScrollContent.h"

#include "platform/scene/Transform.h"
#include "platform/ui/detail/UiLayout.h"

namespace platform {

std::optional<glm::vec2> ScrollContent::InContentParent(glm::vec2 screenPoint) const {
    Transform* content = m_content.Get();
    if (!content || !content->Parent()) return std::nullopt;
    return ScreenToLocal(*content->Parent(), screenPoint);
}

void ScrollContent::OnBeginDrag(const PointerEventData& event) {
    // From the press, so that the distance moved before the drag began counts too.
    auto start = InContentParent(event.pressPosition);
    // A begin that finds no content, no parent or no local point turns off following for the whole
    // drag.
    m_following = start.has_value();
    if (!m_following) return;
    m_pointerStart = *start;
    m_contentStart = m_content->LocalPosition();
}

void ScrollContent::OnDrag(const PointerEventData& event) {
    auto now = m_following ? InContentParent(event.position) : std::nullopt;
    if (!now) return;
    glm::vec2 moved = *now - m_pointerStart;
    // Starting from the full stored position keeps z and any locked axis as they were at the start
    // of the drag.
    glm::vec3 position = m_contentStart;
    if (m_horizontal) position.x += moved.x;
    if (m_vertical) position.y += moved.y;
    m_content->SetLocalPosition(position);
}

}  // namespace platform
