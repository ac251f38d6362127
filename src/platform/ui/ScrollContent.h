// Drags that start on this object (a pager's viewport, with a graphic to catch the pointer) move a
// content object along the allowed axes, following the finger. Snapping to pages is left to other
// drag handlers on the same object, which get the same begin, drag and end events.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvents.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace platform {

class Transform;

class ScrollContent : public Component, public DragHandler {
public:
    Ref<Transform> m_content;
    bool m_horizontal = true;
    bool m_vertical = false;

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void VisitRefs(RefVisitor& visit) override { visit(m_content); }

private:
    // A screen point in the content's parent plane, where the content's local position lives.
    std::optional<glm::vec2> InContentParent(glm::vec2 screenPoint) const;

    bool m_following = false;
    glm::vec2 m_pointerStart{0.0f};
    glm::vec3 m_contentStart{0.0f};
};

}  // namespace platform
