/*
 * Turns the arguments into a CommandLine through a CLI11 parser whose option handlers write
 * straight into that struct. The same parser gives the help text and does the parsing, so the two
 * cannot drift apart. Each handler judges its own value alone; rules between options are checked
 * once parsing is done, when all the fields are filled in.
 */
#include "critter-tower/CommandLine.h"

#include "platform/ParseNumber.h"
#include "rules/AppConst.h"

#include <CLI/CLI.hpp>

namespace {

using cli::RangeAndDefault;
using platform::ParseNumber;

// "WxH" with both sides positive.
bool ReadSize(const std::string& text, glm::ivec2& out) {
    // Splits at the first 'x': "450x800" gives 450 and 800. "0x800" is refused by the test for
    // positive sides.
    std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    glm::ivec2 size;
    if (!ParseNumber(text.substr(0, x), size.x) || !ParseNumber(text.substr(x + 1), size.y) ||
        size.x <= 0 || size.y <= 0)
        return false;
    // Written only once both sides have passed, so a bad size leaves the caller's value as it was.
    out = size;
    return true;
}

// The handlers keep references to `line` and run during the parse, so `line` must outlive the
// returned app.
std::unique_ptr<CLI::App> MakeGameApp(CommandLine& line) {
    auto app = cli::MakeApp({.name = "critter-tower",
                             .summary = "A casual 3D shooting game: break the tower's cells with "
                                        "balls of their colour and free the critters inside.",
                             .exitCodes = "0 the game ended normally, 1 it could not run (the "
                                          "reason is logged)"},
                            line);
    app->add_flag("--headless", line.headless, "run without a window");
    cli::AddValue(
        *app, "--frames", "N",
        [&](const std::string& text) { return ParseNumber(text, line.frames) && line.frames >= 0; },
        "frames to run (headless, before the screenshot, or in the window) " +
            RangeAndDefault("0 or more", "0, until the game ends"));
    cli::AddValue(
        *app, "--dt", "S",
        [&](const std::string& text) {
            // Both ends are inclusive: 0.3333 passes, 0.3334 is above 1/3 and fails. A NaN fails
            // too, since each comparison with it is false.
            return ParseNumber(text, line.dt) && line.dt >= CommandLine::kMinDt &&
                   line.dt <= CommandLine::kMaxDt;
        },
        "seconds per counted frame " + RangeAndDefault("0.0001 to 0.3333", "1/60"));
    cli::AddPath(*app, "--screenshot", "FILE", line.screenshot,
                 "save the frame after --frames N frames as a PNG and exit");
    app->add_flag_callback(
        "--no-vsync", [&line] { line.vsync = false; }, "draw as fast as possible (for measuring)");
    app->add_flag("--show-fps", line.showFps, "show the frame rate in the top-left corner");
    cli::AddValue(
        *app, "--window-size", "WxH",
        [&](const std::string& text) { return ReadSize(text, line.windowSize); },
        "the window's size " + RangeAndDefault("1x1 or more", "450x800"));
    const std::string levels = "1 to " + std::to_string(AppConst::kLastLevelRow);
    app->add_option_function<std::string>(
           "--start-level",
           [&line, levels](const std::string& text) {
               // Parsed into a local, so that startLevel is set only to a level in range. `levels`
               // is captured by value because this handler runs after MakeGameApp has returned.
               int level = 0;
               if (!ParseNumber(text, level) || level < 1 || level > AppConst::kLastLevelRow)
                   throw CLI::ValidationError("--start-level needs a level from " + levels +
                                              ", got " + text);
               line.startLevel = level;
           },
           "build level N and play it at once, skipping the menu " +
               RangeAndDefault(levels, "the menu"))
        ->type_name("N");
    cli::AddPath(*app, "--input", "FILE", line.inputFile,
                 "a scripted player (docs/input-script.md)");
    cli::AddValue(
        *app, "--seed", "N",
        [&](const std::string& text) { return ParseNumber(text, line.seed.emplace()); },
        "seed of the random numbers " + RangeAndDefault("0 to 2^64-1", "a fixed seed"));
    cli::AddPath(*app, "--data-dir", "DIR", line.dataDir,
                 "where prefs.json is kept (default $XDG_DATA_HOME/critter-tower, else "
                 "~/.local/share/critter-tower)");
    cli::AddPath(*app, "--resources", "DIR", line.resources,
                 "the game's resource folder or a zip of it (default resources/ beside the "
                 "program, else share/critter-tower/ of its install)");
    AddAutoplayOptions(*app, line.autoplay);
    return app;
}

}  // namespace

std::string Usage() {
    // A throwaway line for the handlers to refer to; nothing is parsed into it.
    CommandLine line;
    return MakeGameApp(line)->help();
}

platform::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    auto app = MakeGameApp(line);
    if (platform::Result<void> parsed = cli::Parse(*app, args, line); !parsed.Ok())
        return platform::Fail(parsed.Error());
    // Returned ahead of the checks between options, so "--help --screenshot a.png" still shows the
    // help instead of failing for want of --frames.
    if (line.help || line.version) return line;
    if (line.screenshot && line.headless)
        return platform::Fail("--screenshot draws in the window; it does not go with --headless");
    // frames is 0 unless --frames sets it, so a lone --screenshot is refused here: it would name
    // no frame to save.
    if (line.screenshot && line.frames < 1)
        return platform::Fail("--screenshot needs --frames N with N at least 1");
    if (platform::Result<void> together =
            CheckAutoplayLine(line.autoplay, line.headless, line.startLevel.has_value(),
                              line.seed.has_value(), line.inputFile.has_value());
        !together.Ok())
        return platform::Fail(together.Error());
    return line;
}
