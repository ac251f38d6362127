#include "critter-tower/CommandLine.h"

#include "rules/AppConst.h"

#include <charconv>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides positive.
bool ParseSize(const std::string& text, glm::ivec2& out) {
    std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    glm::ivec2 size;
    if (!ParseNumber(text.substr(0, x), size.x) || !ParseNumber(text.substr(x + 1), size.y) ||
        size.x <= 0 || size.y <= 0)
        return false;
    out = size;
    return true;
}

}  // namespace

const char* const kUsage =
    "usage: critter-tower [options]\n"
    "  --help             print this and exit\n"
    "  --headless         run without a window\n"
    "  --frames N         frames to run (headless, before the screenshot, or in the window)\n"
    "  --dt S             seconds per counted frame, 0.0001 to 0.3333 (default 1/60)\n"
    "  --screenshot FILE  save the frame after --frames N frames as a PNG and exit\n"
    "  --no-vsync         draw as fast as possible (for measuring)\n"
    "  --show-fps         show the frame rate in the top-left corner\n"
    "  --window-size WxH  the window's size (default 450x800)\n"
    "  --start-level N    build level N and play it at once, skipping the menu\n"
    "  --input FILE       a scripted player (docs/input-script.md)\n"
    "  --seed N           seed of the random numbers\n"
    "  --data-dir DIR     where prefs.json is kept\n"
    "  --resources DIR    the game's resource folder\n";

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--no-vsync") {
            line.vsync = false;
        } else if (arg == "--show-fps") {
            line.showFps = true;
        } else if (arg == "--frames" || arg == "--dt" || arg == "--seed" ||
                   arg == "--window-size") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            bool ok = arg == "--frames" ? ParseNumber(*text, line.frames) && line.frames >= 0
                      : arg == "--dt"
                          ? ParseNumber(*text, line.dt) && line.dt >= CommandLine::kMinDt &&
                                line.dt <= CommandLine::kMaxDt
                      : arg == "--seed" ? ParseNumber(*text, line.seed.emplace())
                                        : ParseSize(*text, line.windowSize);
            if (!ok) {
                error = "bad value for " + arg + ": " + *text;
                return std::nullopt;
            }
        } else if (arg == "--start-level") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            int level = 0;
            if (!ParseNumber(*text, level) || level < 1 || level > AppConst::kLastLevelRow) {
                error = "--start-level needs a level from 1 to " +
                        std::to_string(AppConst::kLastLevelRow) + ", got " + *text;
                return std::nullopt;
            }
            line.startLevel = level;
        } else if (arg == "--data-dir" || arg == "--resources" || arg == "--input" ||
                   arg == "--screenshot") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            // An empty path would mean the current folder, never what was meant.
            if (text->empty()) {
                error = arg + " needs a path, got an empty one";
                return std::nullopt;
            }
            (arg == "--data-dir"    ? line.dataDir
             : arg == "--resources" ? line.resources
             : arg == "--input"     ? line.inputFile
                                    : line.screenshot) = *text;
        } else {
            error = "unknown argument: " + arg;
            return std::nullopt;
        }
    }
    if (line.screenshot && line.headless) {
        error = "--screenshot draws in the window; it does not go with --headless";
        return std::nullopt;
    }
    if (line.screenshot && line.frames < 1) {
        error = "--screenshot needs --frames N with N at least 1";
        return std::nullopt;
    }
    return line;
}
