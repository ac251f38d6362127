/*
 * Runs a level frame by frame and sums up how it went. PlayToEnd lets the player queue input,
 * ticks the loop, then has LevelWatch compare the screen with what it remembered from the frame
 * before. Shots and revives are inferred from those changes, so AfterFrame must follow each tick;
 * Result reads the remaining figures from the screen and GameManager at the end.
 */
#include "autoplay/LevelRun.h"

#include "autoplay/Autoplayer.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "platform/run/FrameLoop.h"
#include "playfield/TrapGroupView.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"
#include "screens/FailView.h"
#include "screens/GameScreen.h"

#include <algorithm>

namespace autoplay {
namespace {

bool InFlight(const platform::GameObject* ball, const MainGameView& screen) {
    return ball && screen.m_ballRunBg && ball->GetTransform().Parent() == screen.m_ballRunBg.Get();
}

std::string TemplateOf(const MainGameView& screen) {
    const TrapGroupView* tower = screen.m_TrapGroupView.Get();
    if (!tower || tower->m_trapInd < 0 ||
        tower->m_trapInd >= static_cast<int>(AppConst::m_TrapInfo.size()))
        return "";
    return std::string(AppConst::m_TrapInfo[static_cast<std::size_t>(tower->m_trapInd)].m_name);
}

}  // namespace

void LevelWatch::AfterFrame(const MainGameView& screen) {
    ++m_frames;
    // m_loaded is still the ball from the frame before: finding it under m_ballRunBg now means it
    // was shot. Storing the new ball first would lose that.
    if (InFlight(m_loaded.Get(), screen)) ++m_shots;
    m_loaded = screen.m_ballNow.Get();
    // An ended level that is running again can be seen just in this change from true to false.
    if (m_wasEnded && !screen.m_isEnd) ++m_revives;
    m_wasEnded = screen.m_isEnd;
}

RunResult LevelWatch::Result(const MainGameView& screen, double dt) const {
    RunResult result;
    GameManager& game = GameManager::Instance();
    result.won = screen.m_isEnd && !hud::Shown(screen.m_FailView);
    bool loadedWaits = screen.m_ballNow && !InFlight(screen.m_ballNow.Get(), screen);
    // The ball waiting to be shot is counted on top of m_ballNum: 4 left and one waiting give 5,
    // while -1 and one waiting give 1.
    result.ballsLeft = std::max(0, game.m_ballNum) + (loadedWaits ? 1 : 0);
    result.shots = m_shots;
    result.revives = m_revives;
    result.gameSeconds = m_frames * dt;
    int freed = 0;
    for (int c = 0; c < MainGameView::kColours; ++c)
        freed += screen.m_aniNum[c];
    result.cellsFallen = screen.m_caughtNum;
    // m_aniNum summed over the colours covers caught cells too, so they are taken off: 30 freed
    // with 12 caught leaves 18 broken.
    result.cellsBroken = freed - screen.m_caughtNum;
    result.floorTemplate = TemplateOf(screen);
    result.end = result.won ? RunEnd::Won : screen.m_isEnd ? RunEnd::OutOfBalls : RunEnd::CutOff;
    return result;
}

bool RunOver(const MainGameView& screen, bool revive) {
    if (!screen.m_isEnd) return false;
    // With revive on, a shown fail screen ends the run once its button is gone; until then the
    // player may still tap it.
    if (!hud::Shown(screen.m_FailView) || !revive) return true;
    const auto* fail = dynamic_cast<const FailView*>(screen.m_FailView.Get());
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
    return frames;
}

}  // namespace autoplay
