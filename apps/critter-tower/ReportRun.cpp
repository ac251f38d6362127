// The level report: one child process of this program per run, --jobs at a time, each with its
// own data folder so that no two runs share a saved record.
#include "AutoplayRun.h"

#include "autoplay/Report.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/storage/ReplaceFile.h"
#include "rules/GameManager.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <spdlog/fmt/fmt.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>

// POSIX leaves this declaration to the program; it is passed on so that the children inherit the
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// One level played with one seed. `result` stays empty until the child has ended well and left a
// row that can be read, so an empty one also marks a failed run.
struct Run {
    int level = 0;
    unsigned long long seed = 0;
    fs::path folder;  // its data folder, log and result row
    std::optional<autoplay::RunResult> result;
};

// The child plays headless with the report's own time step, revive setting and resources. The path
// given to --result must stay the one that Collect reads.
std::vector<std::string> ChildArgs(const CommandLine& line, const Run& run) {
    std::vector<std::string> args = {"critter-tower",
                                     "--headless",
                                     "--autoplay",
                                     "--start-level",
                                     std::to_string(run.level),
                                     "--seed",
                                     std::to_string(run.seed),
                                     "--dt",
                                     fmt::format("{}", line.dt),
                                     "--data-dir",
                                     run.folder.string(),
                                     "--result",
                                     (run.folder / "result.csv").string()};
    if (line.autoplay.revive) args.push_back("--revive");
    if (line.resources) {
        args.push_back("--resources");
        args.push_back(*line.resources);
    }
    return args;
}

// Starts the run's process with its output in its log; its id, or -1 with the reason printed.
pid_t Spawn(const CommandLine& line, const Run& run) {
    std::vector<std::string> args = ChildArgs(line, run);
    // These pointers lead into the strings of `args`, which must stay unchanged until posix_spawn
    // has returned.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string log = (run.folder / "log.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, since it copies the descriptor just opened: both streams then write to
    // the one log through a shared file position.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // Starts the very program that is running, whatever name or path it was called by. posix_spawn
    // returns the error number itself, which is why strerror gets `failed` and not errno.
    int failed = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "critter-tower: cannot start the run of level %d seed %llu: %s\n",
                     run.level, run.seed, std::strerror(failed));
        return -1;
    }
    return pid;
}

// The run's row, or nothing with the reason printed.
std::optional<autoplay::RunResult> Collect(const Run& run, int status) {
    std::string why;
    // The exit code means something only for a child that exited by itself; one ended by a signal
    // is reported by the signal's number.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = WIFEXITED(status) ? fmt::format("exited with {}", WEXITSTATUS(status))
                                : fmt::format("was stopped by signal {}", WTERMSIG(status));
    } else {
        platform::FileRead read = platform::ReadWholeFile(run.folder / "result.csv", 4096);
        // Without a newline, find gives npos and substr takes the whole text.
        std::string row = read.text.substr(0, read.text.find('\n'));
        if (auto result = autoplay::ParseReportRow(row)) return result;
        why = "left no report row";
    }
    std::fprintf(stderr, "critter-tower: the run of level %d seed %llu %s; see %s\n", run.level,
                 run.seed, why.c_str(), (run.folder / "log.txt").c_str());
    return std::nullopt;
}

// Which program played: its compiler, whether it checks assertions, and when it was linked.
std::string BuildName() {
#if defined(__clang__)
    std::string name = fmt::format("Clang {}", __clang_version__);
#else
    std::string name = fmt::format("GCC {}", __VERSION__);
#endif
#ifdef NDEBUG
    name += ", optimised";
#else
    name += ", with assertions";
#endif
#ifndef __EMSCRIPTEN__  // a page has no program file, and its libc++ no file_clock::to_sys
    // With an error code the call does not throw; if the time cannot be read, the name merely goes
    // without its link date.
    std::error_code error;
    auto linked = fs::last_write_time("/proc/self/exe", error);
    if (!error) {
        // File times run on a clock of their own, so they are first moved to the system clock and
        // then cast to its duration, the one to_time_t takes.
        std::time_t at = std::chrono::system_clock::to_time_t(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                std::chrono::file_clock::to_sys(linked)));
        name += fmt::format(", linked {:%Y-%m-%d %H:%M} UTC", fmt::gmtime(at));
    }
#endif
    return name;
}

}  // namespace

// Works in three stages: make a folder for each run, keep up to `jobs` children going until none
// is left, then write the report. `runs` is ordered by level, then seed, and never reordered, so
// the order in which children finish does not show in the results.
int RunReport(const CommandLine& line) {
    const AutoplayLine& options = line.autoplay;
    fs::path dir = *options.report;
    fs::path scratch = dir / "runs";
    std::error_code error;
    // Clears the rows and logs of an earlier report, so that none can pass for a result of this
    // one.
    fs::remove_all(scratch, error);
    std::vector<Run> runs;
    for (int level = *options.firstLevel; level <= *options.lastLevel; ++level)
        for (int s = 1; s <= options.seeds; ++s) {
            // `s` only numbers the seeds; RunSeed gives the real one. The second run of level 3
            // gets the folder "3-2".
            Run run{level, RunSeed(level, s), scratch / fmt::format("{}-{}", level, s), {}};
            if (!fs::create_directories(run.folder, error)) {
                std::fprintf(stderr, "critter-tower: cannot make %s: %s\n", run.folder.c_str(),
                             error.message().c_str());
                return 1;
            }
            runs.push_back(std::move(run));
        }

    // Maps a child's process id to its index in `runs`.
    std::map<pid_t, std::size_t> running;
    // `next` is the first run not yet started, `printed` the first whose level has no line yet.
    std::size_t next = 0, printed = 0;
    bool allPlayed = true;
    auto ballsOf = [](int level) { return GameManager::getBallNums(level); };
    int jobs = ReportJobs(options);
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && static_cast<int>(running.size()) < jobs) {
            pid_t pid = Spawn(line, runs[next]);
            if (pid < 0)
                allPlayed = false;
            else
                running[pid] = next;
            // Moves on after a failed start too, so that run is given up and not tried again.
            ++next;
        }
        // Nothing was started, so there is no child for waitpid to wait for.
        if (running.empty()) continue;
        int status = 0;
        // Waits for whichever child ends first, which frees its place for the next run.
        pid_t done = waitpid(-1, &status, 0);
        auto found = running.find(done);
        if (found == running.end()) continue;
        Run& run = runs[found->second];
        // Has to happen before the printing below, which takes each run still in this map as
        // unfinished.
        running.erase(found);
        run.result = Collect(run, status);
        allPlayed = allPlayed && run.result.has_value();
        // A level's line once all its runs, and those of the levels before it, are in.
        while (printed < runs.size()) {
            // A level's runs lie side by side. With 3 seeds, runs 0 to 2 are the first level and 3
            // to 5 the second; if the second finishes first, its line waits until run 2 is in, and
            // then both are printed in one go.
            std::size_t end = printed + static_cast<std::size_t>(options.seeds);
            bool levelDone = true;
            std::vector<autoplay::RunResult> level;
            for (std::size_t i = printed; i < end; ++i) {
                // Not started yet, or still running. A failed run is neither, so it does not hold
                // its level back; it is just absent from the figures.
                bool pending =
                    i >= next || std::any_of(running.begin(), running.end(),
                                             [i](const auto& r) { return r.second == i; });
                levelDone = levelDone && !pending;
                if (runs[i].result) level.push_back(*runs[i].result);
            }
            if (!levelDone) break;
            for (const auto& figures : autoplay::FiguresByLevel(level, ballsOf))
                std::printf("%s\n", autoplay::SummaryLine(figures).c_str());
            // Output into a pipe or file is buffered, so without this the progress lines would
            // show up late.
            std::fflush(stdout);
            printed = end;
        }
    }

    std::vector<autoplay::RunResult> results;
    for (const Run& run : runs)
        if (run.result) results.push_back(*run.result);
    autoplay::ReportSettings settings{
        *options.firstLevel, *options.lastLevel, options.seeds, options.revive, line.dt,
        BuildName()};
    for (auto [name, text] :
         {std::pair{"report.csv", autoplay::ReportCsv(results)},
          std::pair{"report.html",
                    autoplay::ReportHtml(settings, results,
                                         autoplay::FiguresByLevel(results, ballsOf))}}) {
        if (const platform::Result<void> written = platform::ReplaceFile(dir / name, {text});
            !written.Ok()) {
            std::fprintf(stderr, "critter-tower: cannot write %s: %s\n", (dir / name).c_str(),
                         written.Error().c_str());
            return 1;
        }
    }
    // The report is written even when some runs failed, from those that succeeded. Leaving here
    // keeps the run folders, and with them the logs that the error messages point to.
    if (!allPlayed) return 1;
    fs::remove_all(scratch, error);
    return 0;
}
