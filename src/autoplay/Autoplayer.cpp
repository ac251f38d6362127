/*
 * Plays by watching the field and queueing input, at most one action at a time. BeforeFrame passes
 * a row of gates: queued input used up, rest over, level not ended, field still, ball loaded and
 * none flying. Then it takes the full look, lets Choose pick a move and turns that into a tap or a
 * four-frame drag. An ended level branches off to TapRevive instead. It must run once per frame,
 * since its waits are counted in calls.
 */
#include "autoplay/Autoplayer.h"

#include "autoplay/Aim.h"
#include "autoplay/Policy.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "platform/run/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/FailView.h"

#include <cmath>
#include <optional>

namespace autoplay {
namespace {

using platform::InputEvent;
using Kind = platform::InputEvent::Kind;

// A drag first goes this far sideways, past the screen's 20 px before a touch turns.
constexpr float kDragLead = 40.0f;

InputEvent Event(Kind kind, glm::vec2 at) {
    return {kind, at, 0};
}

// The button's centre in screen pixels, through the canvas it is drawn on.
std::optional<glm::vec2> PixelOf(const platform::GameObject& button) {
    const platform::Canvas* canvas = button.GetComponentInParent<platform::Canvas>(true);
    if (!canvas) return std::nullopt;
    glm::vec3 local =
        canvas->GetTransform().InverseTransformPoint(button.GetTransform().Position());
    return canvas->CanvasToScreen(glm::vec2(local));
}

}  // namespace

void Autoplayer::TapRevive(const MainGameView& screen, platform::ScriptedInput& input) {
    const auto* fail = dynamic_cast<const FailView*>(screen.m_FailView.Get());
    // Without a visible button nothing is counted and no rest begins, so the next frame tries
    // again.
    if (!fail || !fail->m_saveBtn || !fail->m_saveBtn->ActiveInHierarchy()) return;
    if (auto at = PixelOf(*fail->m_saveBtn)) {
        input.PushTap(*at);
        ++m_revives;
        m_quiet = kFailScreenSettle;
    }
}

void Autoplayer::BeforeFrame(const MainGameView& screen, platform::ScriptedInput& input) {
    // Frames still queued belong to the last action; looking now could mix a second one into a
    // drag.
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
    m_failShown = false;
    // A glance each frame; the whole look only when the field has stood still and a ball waits.
    if (!GlanceAt(screen, m_now)) {
        // Breaks the chain of glances: the next good one has nothing to compare with and restarts
        // the still count at 0.
        m_seen = false;
        return;
    }
    bool still = m_seen && SameField(m_last, m_now);
    // Compare first, then swap: m_last now holds the newest glance, and the older one's lists are
    // reused next frame.
    std::swap(m_last, m_now);
    m_seen = true;
    // The first glance counts 0, so with kStillFrames at 3 the fourth matching glance in a row is
    // the first that may act.
    m_stillFrames = still ? m_stillFrames + 1 : 0;
    if (m_stillFrames < kStillFrames || LoadedColour(screen) < 0 || BallsFlying(screen)) return;

    Look(screen, m_last, m_sight);
    Aiming aiming = AimingOf(screen);
    Move move = Choose(m_sight, aiming);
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
            // The sign of degrees gives the drag's side: -90 becomes a quarter of kPixelsPerTurn
            // to the left. The final move is measured from the press, so the lead is not added to
            // it.
            float dx = move.degrees / 360.0f * MainGameView::kPixelsPerTurn;
            float lead = dx < 0 ? -kDragLead : kDragLead;
            input.PushFrame({Event(Kind::PointerDown, from)});
            input.PushFrame({Event(Kind::PointerMove, from + glm::vec2(lead, 0.0f))});
            input.PushFrame({Event(Kind::PointerMove, from + glm::vec2(dx, 0.0f))});
            input.PushFrame({Event(Kind::PointerUp, from + glm::vec2(dx, 0.0f))});
            break;
        }
    }
    // The move changes the field, so stillness must be proved afresh after the rest.
    m_seen = false;
    m_stillFrames = 0;
    m_quiet = kRestFrames;
}

}  // namespace autoplay
