/*
 * Plays the level by queueing pointer events, one decision at a time. BeforeFrame waits until
 * queued input is used up and the rest frames have run out, then either handles the fail screen or
 * looks at the field. Still compares that look with the previous one, and only after enough still
 * frames does Choose pick a shot, a swap or a turn. Every move resets the stillness count, so the
 * next one is judged on a field seen afresh.
 */
#include "autoplay/Autoplayer.h"

#include "autoplay/Aim.h"
#include "autoplay/Policy.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "platform/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/FailView.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace autoplay {
namespace {

using platform::InputEvent;
using Kind = platform::InputEvent::Kind;

// How far a cell may move between frames and still count as standing still.
constexpr float kStillDistance = 1e-3f;
// A drag first goes this far sideways, past the screen's 20 px before a touch turns.
constexpr float kDragLead = 40.0f;

InputEvent Event(Kind kind, glm::vec2 at) {
    return {kind, at, 0};
}

// The button's centre in screen pixels, through the canvas it is drawn on.
std::optional<glm::vec2> PixelOf(const platform::GameObject& button) {
    const platform::Canvas* canvas = button.GetComponentInParent<platform::Canvas>(true);
    if (!canvas) return std::nullopt;
    // The button's world position is brought into the canvas's local space first, because
    // CanvasToScreen takes canvas coordinates.
    glm::vec3 local =
        canvas->GetTransform().InverseTransformPoint(button.GetTransform().Position());
    return canvas->CanvasToScreen(glm::vec2(local));
}

}  // namespace

// Without an earlier look the answer is no. Cells are compared by index, so a change in number,
// order or colour also counts as movement.
bool Autoplayer::Still(const Sight& sight) {
    bool still = m_last && m_last->cells.size() == sight.cells.size() &&
                 glm::distance(m_last->pivot, sight.pivot) < kStillDistance;
    for (std::size_t i = 0; still && i < sight.cells.size(); ++i)
        still = glm::distance(m_last->cells[i].centre, sight.cells[i].centre) < kStillDistance &&
                m_last->cells[i].colour == sight.cells[i].colour;
    return still;
}

void Autoplayer::TapRevive(const MainGameView& screen, platform::ScriptedInput& input) {
    const auto* fail = dynamic_cast<const FailView*>(screen.m_FailView.Get());
    // Returning here leaves m_quiet alone, so the button is looked for again next frame.
    if (!fail || !fail->m_saveBtn || !fail->m_saveBtn->ActiveInHierarchy()) return;
    if (auto at = PixelOf(*fail->m_saveBtn)) {
        input.PushTap(*at);
        // Counts taps queued, not revives seen to happen; the limit in BeforeFrame rests on this
        // number.
        ++m_revives;
        m_quiet = kFailScreenSettle;
    }
}

void Autoplayer::BeforeFrame(const MainGameView& screen, platform::ScriptedInput& input) {
    // A drag is queued over four frames; deciding before it is used up would stack a second move
    // on it.
    if (!input.Empty()) return;
    if (m_quiet > 0) {
        --m_quiet;
        return;
    }
    if (screen.m_isEnd) {
        if (!m_revive || m_revives >= kMostRevives || !hud::Shown(screen.m_FailView)) return;
        if (!m_failShown) {
            // The panel pops in first; a tap before it stands may miss the button.
            m_failShown = true;
            m_quiet = kFailScreenSettle;
            return;
        }
        TapRevive(screen, input);
        return;
    }
    // Play is running again, so the next fail screen gets its full settling wait.
    m_failShown = false;
    std::optional<Sight> sight = Look(screen);
    if (!sight) {
        // With no previous look, the next one cannot be still and sets the count back to 0.
        m_last.reset();
        return;
    }
    bool still = Still(*sight);
    m_last = sight;
    m_stillFrames = still ? m_stillFrames + 1 : 0;
    if (m_stillFrames < kStillFrames || sight->loaded < 0 || sight->ballsFlying) return;

    Aiming aiming = AimingOf(screen);
    Move move = Choose(*sight, aiming);
    switch (move.kind) {
        case Move::Kind::Shoot:
            input.PushTap(move.at);
            break;
        case Move::Kind::Swap:
            if (screen.m_ballChangeSp) {
                if (auto at = PixelOf(screen.m_ballChangeSp->GetGameObject())) input.PushTap(*at);
            }
            break;
        case Move::Kind::Turn: {
            glm::vec2 from = CanvasToPixel(aiming, {0.0f, 0.0f});
            // A quarter turn of 90 degrees drags a quarter of kPixelsPerTurn.
            float dx = move.degrees / 360.0f * MainGameView::kPixelsPerTurn;
            float lead = dx < 0 ? -kDragLead : kDragLead;
            input.PushFrame({Event(Kind::PointerDown, from)});
            input.PushFrame({Event(Kind::PointerMove, from + glm::vec2(lead, 0.0f))});
            // The position is measured from the start, so the lead adds nothing to the turn: with
            // dx 25 the finger goes to 40 and back to 25.
            input.PushFrame({Event(Kind::PointerMove, from + glm::vec2(dx, 0.0f))});
            input.PushFrame({Event(Kind::PointerUp, from + glm::vec2(dx, 0.0f))});
            break;
        }
    }
    // The first look after a move has nothing to compare with, so with kStillFrames at 3 the next
    // move comes at the fourth look at the earliest.
    m_last.reset();
    m_stillFrames = 0;
    m_quiet = kRestFrames;
}

}  // namespace autoplay
