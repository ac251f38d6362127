// One level played to its end, headless: the frames run with the finger of an autoplayer or of a
// replay, and what the run came to, as a row of the level report.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

class MainGameView;

namespace platform {
class FrameLoop;
class ScriptedInput;
}  // namespace platform

namespace autoplay {

class Autoplayer;

// How a run ended: the level won, lost with no balls (and no revive) left, or still in play when
// its time ran out.
enum class RunEnd { Won, OutOfBalls, CutOff };

struct RunResult {
    int level = 0;
    unsigned long long seed = 0;
    bool won = false;
    int shots = 0;
    int ballsLeft = 0;
    int revives = 0;
    double gameSeconds = 0.0;
    int cellsBroken = 0;  // broken, each freeing its animal and scoring a point
    int cellsFallen = 0;  // caught by the catch volume, each freeing its animal without a point
    std::string floorTemplate;  // the tower's floor templates, as named in the template table
    RunEnd end = RunEnd::OutOfBalls;
    bool operator==(const RunResult&) const = default;
};

// The counters of a run, kept by watching the screen after every frame of play.
class LevelWatch {
public:
    void AfterFrame(const MainGameView& screen);
    // What the run has come to, `dt` seconds a frame; level and seed are the caller's to fill.
    RunResult Result(const MainGameView& screen, double dt) const;

private:
    int m_frames = 0;
    int m_shots = 0;
    int m_revives = 0;
    bool m_wasEnded = false;
    int m_caught = 0;  // cells the catch volume caught up to the end of play
    platform::Ref<platform::GameObject> m_loaded;  // the ball loaded after the last frame
};

// Whether the level is over for good: won, or failed with no revive to come (none wanted, or
// its offer gone).
bool RunOver(const MainGameView& screen, bool revive);

// Plays frames of `dt` seconds with the autoplayer's finger on input until the run is over or
// maxFrames have run; the frames run.
int PlayToEnd(platform::FrameLoop& loop, platform::ScriptedInput& input, Autoplayer& player,
              LevelWatch& watch, float dt, bool revive, int maxFrames);

}  // namespace autoplay
