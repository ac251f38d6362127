/*
 * Plays one level headless with the autoplayer, or plays a replay back headless or in a window,
 * and prints what the run came to. The headless runs keep one order: StartGame, the frames with a
 * LevelWatch following them, Finish, StopGame. Finish reads the live game screen, so it must come
 * before StopGame. An autoplayed run can also write its report row and a replay file.
 */
#include "AutoplayRun.h"

#include "GameRun.h"

#include "autoplay/Autoplayer.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Report.h"
#include "gamescreen/MainGameView.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/storage/ReplaceFile.h"
#include "platform/window/Window.h"
#include "screens/GameScreen.h"

#include <spdlog/fmt/fmt.h>

#include <cstdio>

namespace {

// Longer than any level lasts; a run that does not end by then is cut off and not won.
constexpr double kMostPlaySeconds = 900.0;

bool Write(const std::string& path, const std::string& text) {
    const platform::Result<void> written = platform::ReplaceFile(path, {text});
    if (written.Ok()) return true;
    std::fprintf(stderr, "critter-tower: cannot write %s: %s\n", path.c_str(),
                 written.Error().c_str());
    return false;
}

// The run's line on stdout: its report row's figures and the score.
std::string Outcome(const autoplay::RunResult& run, int score) {
    // An end other than Won or OutOfBalls prints as "cut off".
    return fmt::format(
        "level {} seed {}: {} after {} shots, {} balls left, {} revives, {:.2f} s, {} cells "
        "broken, {} caught, score {}",
        run.level, run.seed,
        run.end == autoplay::RunEnd::Won          ? "won"
        : run.end == autoplay::RunEnd::OutOfBalls ? "lost"
                                                  : "cut off",
        run.shots, run.ballsLeft, run.revives, run.gameSeconds, run.cellsBroken, run.cellsFallen,
        score);
}

// What the run came to, printed, or nothing when the game screen is gone.
std::optional<autoplay::RunResult> Finish(const autoplay::LevelWatch& watch,
                                          const CommandLine& line) {
    const MainGameView* screen = GameScreen();
    if (!screen) {
        std::fprintf(stderr, "critter-tower: the game screen is gone before the run's end\n");
        return std::nullopt;
    }
    autoplay::RunResult run = watch.Result(*screen, line.dt);
    // startLevel must be set by now; a seed that was not given counts as 0.
    run.level = *line.startLevel;
    run.seed = line.seed.value_or(0);
    std::printf("%s\n", Outcome(run, screen->m_scoreVal).c_str());
    return run;
}

}  // namespace

int RunAutoplayed(const CommandLine& line) {
    platform::ScriptedInput input;
    // The loop is given the recorder, which wraps input, so that the run's input can be written
    // out later. Declared in this order, both outlive the loop.
    autoplay::RecordingInput recorder(input);
    platform::FrameLoop loop(&recorder);
    if (!StartGame(loop, line, float(line.dt))) return 1;
    // Started after StartGame; RunReplayed queues its script at the same point, before the first
    // frame of play.
    recorder.Start();
    bool revive = line.autoplay.revive;
    autoplay::Autoplayer player(revive);
    autoplay::LevelWatch watch;
    // A frame count on the line wins; without one, a dt of 0.02 gives about 45000 frames for the
    // 900 seconds.
    int most = line.frames > 0 ? line.frames : static_cast<int>(kMostPlaySeconds / line.dt);
    int frames = autoplay::PlayToEnd(loop, input, player, watch, float(line.dt), revive, most);
    auto run = Finish(watch, line);
    StopGame();
    if (!run) return 1;
    // Write stands left of && below, so the replay file is still tried after the result file has
    // failed; either failure makes the status 1.
    bool written = true;
    if (line.autoplay.result)
        written = Write(*line.autoplay.result, autoplay::ReportRow(*run) + "\n") && written;
    if (line.autoplay.record) {
        autoplay::Replay replay{.level = run->level,
                                .seed = run->seed,
                                .dt = line.dt,
                                .revive = revive,
                                .frames = frames,
                                .screen = platform::Input::ScreenSize(),
                                .events = recorder.Events()};
        written = Write(*line.autoplay.record, autoplay::WriteReplay(replay)) && written;
    }
    return written ? 0 : 1;
}

// Level, seed and dt are read from line, so the caller must have put the replay's own values
// there; the frame count and events come from replay.
int RunReplayed(const CommandLine& line, const autoplay::Replay& replay) {
    platform::ScriptedInput input;
    platform::FrameLoop loop(&input);
    if (!StartGame(loop, line, float(line.dt))) return 1;
    platform::QueueScript(autoplay::ScriptOf(replay, platform::Input::ScreenSize()), input);
    autoplay::LevelWatch watch;
    for (int frame = 0; frame < replay.frames; ++frame) {
        loop.Tick(float(line.dt));
        // A frame without a game screen is not watched; Finish reports the loss if the screen is
        // still gone at the end.
        if (const MainGameView* screen = GameScreen()) watch.AfterFrame(*screen);
    }
    auto run = Finish(watch, line);
    StopGame();
    return run ? 0 : 1;
}

int RunReplayedWindowed(const CommandLine& line, const autoplay::Replay& replay,
                        platform::Window& window, std::chrono::steady_clock::time_point started) {
    CommandLine played = line;
    // The first frame builds the level; the replay's frames come after it.
    played.frames = replay.frames + 1;
    autoplay::LevelWatch watch;
    // Stays false until the observer's second callback gets a result from Finish; without one the
    // status is 1, whatever RunWindowed returned.
    bool finished = false;
    RunWatch observer{[&] {
                          if (const MainGameView* screen = GameScreen()) watch.AfterFrame(*screen);
                      },
                      [&] { finished = Finish(watch, played).has_value(); }};
    auto script = autoplay::ScriptOf(replay, glm::vec2(window.CanvasViewport().size));
    int status = RunWindowed(played, script, window, started, observer);
    return finished ? status : 1;
}
