// The shop's swipe pager: a horizontal content panel that snaps between seven pages 466 apart
// when the player swipes, with a row of page dots that marks the current page. It only snaps;
// following the finger is the scroll content's business.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEvents.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <vector>

namespace platform {
class ComponentRegistry;
class Image;
class Transform;
}  // namespace platform

enum class MoveDirection { None = 0, Left = 1, Right = 2 };

class ScrollViewListener : public platform::Component, public platform::DragHandler {
public:
    static constexpr int kPages = 7;
    static constexpr std::array<float, kPages> kPageX = {1398, 932, 466, 0, -466, -932, -1398};
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kSnapBackSeconds = 0.2f;
    static constexpr float kJumpSeconds = 0.5f;

    // Told the page after every page move; set by the shop. Main thread only.
    static inline std::function<void(int)> OnPageChange;

    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override;

    void OnBeginDrag(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
    // A swipe of more than DragMinValue pixels turns one page, unless a page move is running or
    // the page is at its end; a shorter one snaps back to the current page.
    void OnEndDrag(const platform::PointerEventData& event) override;

    void MoveToNext();
    // Colours the dot of page type green and the others white.
    void Toggle(int type);
    // The last page a leftward swipe may reach becomes max - 1.
    void SetMaxIndex(int max) { MaxIndex = max - 1; }
    // Jumps to the page (clamped) over 0.5 s and reports it at once.
    void SetCurIndex(int index);
    void CheckCurIndex();
    void ResetPosition();

    platform::Ref<platform::Transform> content;
    float DragMinValue = 5.0f;
    MoveDirection direction = MoveDirection::None;
    int CurIndex = 0;
    int MaxIndex = kPages - 1;
    bool canMove = true;
    std::vector<platform::Ref<platform::Image>> m_diandain;  // the page dots, in page order

protected:
    // When created: page 0, and the content's position remembered.
    void Awake() override;
    // Once: the content at page 0.
    void Start() override;

private:
    // The content's local x to x over seconds.
    platform::Tween MoveContent(float x, float seconds);
    void ReportPage();

    glm::vec3 originalPos{0.0f};
    float m_Beginx = 0.0f;
    float m_endx = 0.0f;
};
