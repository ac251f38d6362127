/*
 * Turns horizontal drags into page changes. The start of a drag stores its position and direction,
 * and its end either snaps back or calls MoveToNext, which slides the content and, once there,
 * reports the page and recolours the dots. CurIndex is the shared state and is clamped before it
 * picks an entry of kPageX.
 */
#include "screens/ScrollViewListener.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr glm::vec4 kDotOn{0, 1, 0, 1};
constexpr glm::vec4 kDotOff{1, 1, 1, 1};

int ClampPage(int index) {
    return std::clamp(index, 0, ScrollViewListener::kPages - 1);
}

}  // namespace

void ScrollViewListener::Register(platform::ComponentRegistry& registry) {
    registry.Add<ScrollViewListener>(
        "ScrollViewListener", {platform::Field("content", &ScrollViewListener::content),
                               platform::Field("DragMinValue", &ScrollViewListener::DragMinValue),
                               platform::Field("MaxIndex", &ScrollViewListener::MaxIndex),
                               platform::Field("m_diandain", &ScrollViewListener::m_diandain)});
}

void ScrollViewListener::VisitRefs(platform::RefVisitor& visit) {
    visit(content);
    visit(m_diandain);
}

void ScrollViewListener::Awake() {
    CurIndex = 0;
    // Stored before Start moves the content to the first page, so ResetPosition returns to the
    // layout as loaded and leaves CurIndex alone.
    if (content) originalPos = content->LocalPosition();
}

void ScrollViewListener::Start() {
    // The first page's dot is marked from the start, not only after a first swipe.
    Toggle(CurIndex);
    if (!content) return;
    glm::vec3 at = content->LocalPosition();
    at.x = kPageX[0];
    content->SetLocalPosition(at);
}

void ScrollViewListener::OnBeginDrag(const platform::PointerEventData& event) {
    platform::Log::Info("begin drag at ({}, {})", event.position.x, event.position.y);
    m_Beginx = event.position.x;
    // Taken from the movement at the start of the drag; turning back midway does not change it.
    direction = event.delta.x > 0   ? MoveDirection::Right
                : event.delta.x < 0 ? MoveDirection::Left
                                    : MoveDirection::None;
}

void ScrollViewListener::OnDrag(const platform::PointerEventData&) {}

void ScrollViewListener::OnEndDrag(const platform::PointerEventData& event) {
    platform::Log::Info("end drag at ({}, {})", event.position.x, event.position.y);
    m_endx = event.position.x;
    // A distance equal to DragMinValue still counts as too short. With a minimum of 50, a drag
    // from 300 to 260 snaps back and one from 300 to 200 turns the page, unless a page slide is
    // still running.
    if (std::abs(m_Beginx - m_endx) <= DragMinValue)
        MoveContent(kPageX[ClampPage(CurIndex)], kSnapBackSeconds);
    else if (canMove)
        MoveToNext();
}

void ScrollViewListener::MoveToNext() {
    // Dragging left goes forward. At either end the index stays put and the content slides back to
    // the same page.
    if (direction == MoveDirection::Left && CurIndex < MaxIndex) ++CurIndex;
    if (direction == MoveDirection::Right && CurIndex >= 1) --CurIndex;
    // MaxIndex is a bound field and may exceed the last page, so the index is clamped before
    // kPageX is read.
    CheckCurIndex();
    // Blocks further page turns until the slide completes.
    canMove = false;
    MoveContent(kPageX[CurIndex], kMoveSeconds)
        .OnComplete([self = platform::Ref<ScrollViewListener>(this)] {
            if (!self) return;
            self->ReportPage();
            self->Toggle(self->CurIndex);
            self->canMove = true;
        });
}

void ScrollViewListener::Toggle(int type) {
    for (size_t i = 0; i < m_diandain.size(); ++i)
        if (m_diandain[i]) m_diandain[i]->m_color = static_cast<int>(i) == type ? kDotOn : kDotOff;
}

void ScrollViewListener::SetCurIndex(int index) {
    CurIndex = ClampPage(index);
    MoveContent(kPageX[CurIndex], kJumpSeconds);
    Toggle(index);
    // Reported as the jump begins, whereas a swipe reports only after its slide has ended.
    ReportPage();
}

void ScrollViewListener::CheckCurIndex() {
    CurIndex = ClampPage(CurIndex);
}

void ScrollViewListener::ResetPosition() {
    if (content) content->SetLocalPosition(originalPos);
}

platform::Tween ScrollViewListener::MoveContent(float x, float seconds) {
    if (!content) return {};
    return platform::DOLocalMoveX(*content, x, seconds);
}

void ScrollViewListener::ReportPage() {
    if (OnPageChange) OnPageChange(CurIndex);
}
