/*
 * Plays a level frame by frame and gathers its figures from outside the game. PlayToEnd lets the
 * player queue input, ticks the loop, then has LevelWatch look at the outcome. LevelWatch detects
 * shots, revives and thrown cells by comparing each frame with what it remembered, so it must see
 * every frame in order. Result adds the game's own counters to these, and RunOver decides when to
 * stop.
 */
#include "autoplay/LevelRun.h"

#include "autoplay/Autoplayer.h"
#include "autoplay/Sight.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "platform/FrameLoop.h"
#include "playfield/TrapView.h"
#include "rules/GameManager.h"
#include "screens/FailView.h"
#include "screens/GameScreen.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

// Cells stand about 6 units from the tower's axis; one this far out has left it.
constexpr float kThrownOff = 10.0f;

// A ball counts as flying once its parent is m_ballRunBg; a null ball does not.
bool InFlight(const platform::GameObject* ball, const MainGameView& screen) {
    return ball && screen.m_ballRunBg && ball->GetTransform().Parent() == screen.m_ballRunBg.Get();
}

}  // namespace

void LevelWatch::AfterFrame(const MainGameView& screen) {
    ++m_frames;
    // Tests the ball that was loaded last frame, so it has to come before m_loaded is replaced.
    if (InFlight(m_loaded.Get(), screen)) ++m_shots;
    m_loaded = screen.m_ballNow.Get();
    // An end that is no longer set can only be seen against the previous frame, and it counts as a
    // revive.
    if (m_wasEnded && !screen.m_isEnd) ++m_revives;
    m_wasEnded = screen.m_isEnd;
    if (screen.m_isEnd || !screen.m_trapBg) return;
    glm::vec3 axis = screen.m_cameraBg ? screen.m_cameraBg->Position() : glm::vec3(0.0f);
    for (TrapView* cell : CellsUnder(*screen.m_trapBg)) {
        if (cell->m_isDel) continue;
        glm::vec3 at = cell->GetTransform().Position() - axis;
        // Height is left out, so a cell dropping straight down does not count. An offset of 6 in x
        // and 8 in z is exactly 10 and does.
        if (std::hypot(at.x, at.z) < kThrownOff) continue;
        // A cell stays far out for many frames but is counted once.
        bool counted = std::any_of(m_thrown.begin(), m_thrown.end(),
                                   [cell](const auto& seen) { return seen.Get() == cell; });
        if (!counted) m_thrown.emplace_back(cell);
    }
}

RunResult LevelWatch::Result(const MainGameView& screen, double dt) const {
    RunResult result;
    GameManager& game = GameManager::Instance();
    // An unfinished level is not a win, nor is an end with the fail screen up.
    result.won = screen.m_isEnd && !hud::Shown(screen.m_FailView);
    bool loadedWaits = screen.m_ballNow && !InFlight(screen.m_ballNow.Get(), screen);
    // The waiting ball is added to m_ballNum: 4 there and one loaded give 5.
    result.ballsLeft = std::max(0, game.m_ballNum) + (loadedWaits ? 1 : 0);
    result.shots = m_shots;
    result.revives = m_revives;
    // Correct only if dt is the step each Tick was given.
    result.gameSeconds = m_frames * dt;
    for (int c = 0; c < MainGameView::kColours; ++c)
        result.cellsBroken += screen.m_aniNum[c];
    result.cellsFallen = static_cast<int>(m_thrown.size());
    return result;
}

bool RunOver(const MainGameView& screen, bool revive) {
    if (!screen.m_isEnd) return false;
    if (!hud::Shown(screen.m_FailView) || !revive) return true;
    const auto* fail = dynamic_cast<const FailView*>(screen.m_FailView.Get());
    // With revives on, a fail screen ends the run only when it offers no active button.
    return !fail || !fail->m_saveBtn || !fail->m_saveBtn->ActiveInHierarchy();
}

int PlayToEnd(platform::FrameLoop& loop, platform::ScriptedInput& input, Autoplayer& player,
              LevelWatch& watch, float dt, bool revive, int maxFrames) {
    int frames = 0;
    for (; frames < maxFrames; ++frames) {
        const MainGameView* screen = GameScreen();
        if (!screen || RunOver(*screen, revive)) break;
        player.BeforeFrame(*screen, input);
        loop.Tick(dt);
        // The screen is fetched again because the tick may have replaced or removed it.
        if ((screen = GameScreen())) watch.AfterFrame(*screen);
    }
    // A result equal to maxFrames means the frame limit stopped the run.
    return frames;
}

}  // namespace autoplay
