// The command line that the project's programs share, on CLI11: --help and --version on standard
// output, --log-level, the exit codes in the help, and one error line for a refused command line.
#pragma once

#include "platform/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace cli {

// Every program's exit status for a command line it refuses.
inline constexpr int kExitRefused = 2;

// The options every program has.
struct SharedOptions {
    bool help = false;
    bool version = false;
    std::optional<std::string> logLevel;  // trace ... off; SPDLOG_LEVEL, else info, when not given
};

// What a program says about itself in its help.
struct ProgramInfo {
    std::string name;
    std::string summary;    // one line under the usage
    std::string exitCodes;  // "0 ..., 1 ..."; the refused command line's 2 is added
};

// An app with --help, --version and --log-level (read into shared) and the help's layout. Values
// repeated on a line: the last one counts.
std::unique_ptr<CLI::App> MakeApp(const ProgramInfo& info, SharedOptions& shared);

// Reads args (argv without the program's name) into app. --help and --version stop the reading and
// are set in shared. Fails on a refused command line.
platform::Result<void> Parse(CLI::App& app, const std::vector<std::string>& args,
                             SharedOptions& shared);

// "NAME VERSION", with " (git REVISION)" when built from a checkout.
std::string VersionLine(const std::string& name);

// The one line of a refused command line, on stderr; answers kExitRefused.
int Refuse(const std::string& name, const std::string& why);

// Sets the log's level: SPDLOG_LEVEL (spdlog's own syntax) first, then --log-level over it.
void ApplyLogLevel(const SharedOptions& shared);

// A main's first step: reads argv into app and applies the log level. Returns the exit status
// when the program ends here (0 after printing the help or the version on stdout, kExitRefused
// after the error line), nothing when it goes on.
std::optional<int> Start(CLI::App& app, SharedOptions& shared, int argc, char** argv);

// The help's text for a value's range and default: "(RANGE; default DEFAULT)".
std::string RangeAndDefault(const std::string& range, const std::string& byDefault);

// An option of one value that `read` takes in; a text it refuses makes the command line refused
// with "bad value for NAME: TEXT".
CLI::Option* AddValue(CLI::App& app, const std::string& name, const std::string& typeName,
                      std::function<bool(const std::string&)> read, const std::string& help);

// An option naming a file or folder. An empty path is refused: it would mean the current
// folder, never what was meant.
CLI::Option* AddPath(CLI::App& app, const std::string& name, const std::string& typeName,
                     std::optional<std::string>& path, const std::string& help);

}  // namespace cli
