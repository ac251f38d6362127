/*
 * Builds a program's CLI11 app, parses its arguments and settles whether the program goes on.
 * MakeApp adds the shared options, the program adds its own, and Start runs Parse, which turns
 * CLI11's exceptions into flags in SharedOptions or into one error text. Start then prints the
 * help, the version or the refusal, or applies the log level. Option callbacks hold references to
 * the caller's variables, so those must live until parsing is over.
 */
#include "cli/ProgramLine.h"

#include "cli/Revision.h"

#include "platform/Log.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <regex>

namespace cli {
namespace {

// In the order the help lists them. A text must match one exactly, so "INFO" is refused.
constexpr const char* kLogLevels[] = {"trace", "debug", "info", "warn", "error", "off"};

// The usage line first, so that the help's first line says how the program is called (and
// help2man finds it), then a blank line.
class HelpLayout : public CLI::Formatter {
public:
    HelpLayout() {
        label("OPTIONS", "options");
        label("SUBCOMMAND", "COMMAND");
        label("Subcommands", "Commands");
        column_width(28);
    }
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        // make_subcommands, given mode All, asks for each command's help in mode Sub; that call
        // comes back here and gets the command with its options.
        if (mode == CLI::AppFormatMode::Sub) return make_expanded(app);
        // Every command with its own options, so that one --help (and the manual page made
        // from it) says everything.
        return make_usage(app, name) + "\n" + make_description(app) + make_positionals(app) +
               make_groups(app, mode) + make_subcommands(app, CLI::AppFormatMode::All) + "\n" +
               make_footer(app);
    }
};

// CLI11's words for a value missing at the end of the line, in the programs' own.
std::string Reworded(const CLI::ParseError& error) {
    // "--seeds: 1 required N missing" becomes "--seeds needs a value". The match needs a leading
    // dash, so messages about positionals pass through unchanged.
    static const std::regex kMissing(R"(^(-[^:]+): \d+ required \S+ missing$)");
    std::string what = error.what();
    std::smatch match;
    if (std::regex_match(what, match, kMissing)) return match[1].str() + " needs a value";
    return what;
}

}  // namespace

std::unique_ptr<CLI::App> MakeApp(const ProgramInfo& info, SharedOptions& shared) {
    auto app = std::make_unique<CLI::App>(info.summary, info.name);
    app->formatter(std::make_shared<HelpLayout>());
    // Set before the options and commands are made, because CLI11 copies these defaults at that
    // moment.
    app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Unknown arguments then do not throw; Parse collects them and names the first in its own
    // words. Commands made later inherit this.
    app->allow_extras();
    // A command's line may hold the shared options too.
    app->fallthrough();
    // Options' callbacks run in the order they were made: these two, first, answer before any
    // value is checked.
    app->set_help_flag();
    app->add_flag_callback(
        "-h,--help", [] { throw CLI::CallForHelp(); }, "print this help and exit");
    app->add_flag_callback(
        "--version", [] { throw CLI::CallForVersion(); }, "print the version and exit");
    std::string levels;
    for (const char* level : kLogLevels)
        levels += std::string(levels.empty() ? "" : "|") + level;
    AddValue(
        *app, "--log-level", "LEVEL",
        [&shared](const std::string& text) {
            if (std::find(std::begin(kLogLevels), std::end(kLogLevels), text) ==
                std::end(kLogLevels))
                return false;
            shared.logLevel = text;
            return true;
        },
        "the least level logged on stderr " + RangeAndDefault(levels, "$SPDLOG_LEVEL, else info"));
    app->footer("Exit status: " + info.exitCodes + ", " + std::to_string(kExitRefused) +
                " a refused command line.\nEnvironment: SPDLOG_LEVEL sets the log level the way "
                "--log-level does (spdlog's syntax).");
    return app;
}

platform::Result<void> Parse(CLI::App& app, const std::vector<std::string>& args,
                             SharedOptions& shared) {
    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // Help and version derive from ParseError in CLI11, so their handlers must come before the
    // general one, or --help would count as a refused line.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        shared.help = true;
        return {};
    } catch (const CLI::CallForVersion&) {
        shared.version = true;
        return {};
    } catch (const CLI::ParseError& refused) {
        return platform::Fail(Reworded(refused));
    }
    // true takes in what the commands left over, not just the app itself.
    std::vector<std::string> extra = app.remaining(true);
    if (!extra.empty()) return platform::Fail("unknown argument: " + extra.front());
    return {};
}

std::string VersionLine(const std::string& name) {
    std::string line = name + " " + kVersion;
    // An empty revision text drops the bracketed part.
    if (*kRevision) line += std::string(" (git ") + kRevision + ")";
    return line;
}

int Refuse(const std::string& name, const std::string& why) {
    // why can hold text from the command line, so it goes through Escaped before it is printed.
    std::fprintf(stderr, "%s: %s (see %s --help)\n", name.c_str(),
                 platform::Log::Escaped(why).c_str(), name.c_str());
    return kExitRefused;
}

void ApplyLogLevel(const SharedOptions& shared) {
    platform::Log::LoadLevelFromEnvironment();
    if (shared.logLevel) platform::Log::SetLevel(*shared.logLevel);
}

std::optional<int> Start(CLI::App& app, SharedOptions& shared, int argc, char** argv) {
    if (platform::Result<void> parsed = Parse(app, {argv + 1, argv + argc}, shared); !parsed.Ok())
        return Refuse(app.get_name(), parsed.Error());
    if (shared.help) {
        std::string help = app.help();
        if (!help.ends_with('\n')) help += '\n';
        std::fputs(help.c_str(), stdout);
        return 0;
    }
    if (shared.version) {
        std::printf("%s\n", VersionLine(app.get_name()).c_str());
        return 0;
    }
    ApplyLogLevel(shared);
    return std::nullopt;
}

CLI::Option* AddValue(CLI::App& app, const std::string& name, const std::string& typeName,
                      std::function<bool(const std::string&)> read, const std::string& help) {
    // The callback runs during Parse, after this call has returned, so it holds its own copies of
    // name and read. Its ValidationError is a ParseError and ends as Parse's failure.
    return app
        .add_option_function<std::string>(
            name,
            [name, read = std::move(read)](const std::string& text) {
                if (!read(text)) throw CLI::ValidationError("bad value for " + name + ": " + text);
            },
            help)
        ->type_name(typeName);
}

CLI::Option* AddPath(CLI::App& app, const std::string& name, const std::string& typeName,
                     std::optional<std::string>& path, const std::string& help) {
    // path is held by reference and must outlive the parsing; it is left untouched when the option
    // is not given.
    return app
        .add_option_function<std::string>(
            name,
            [name, &path](const std::string& text) {
                if (text.empty())
                    throw CLI::ValidationError(name + " needs a path, got an empty one");
                path = text;
            },
            help)
        ->type_name(typeName);
}

// "1 to 64" and "one per core" give "(1 to 64; default one per core)".
std::string RangeAndDefault(const std::string& range, const std::string& byDefault) {
    return "(" + range + "; default " + byDefault + ")";
}

}  // namespace cli
