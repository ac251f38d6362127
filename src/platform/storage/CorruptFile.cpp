/*
 * Picks an unused sibling name for a file by appending to its whole name; the caller does the
 * rename.
 */
#include "platform/storage/CorruptFile.h"

#include <chrono>
#include <string>

namespace platform {

namespace fs = std::filesystem;

fs::path CorruptName(const fs::path& file) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    fs::path name = file;
    name += ".corrupt-" + std::to_string(seconds);
    std::error_code error;
    // A failed check counts as not existing, so it ends the loop instead of throwing.
    for (int n = 1; fs::exists(name, error); ++n) {
        // Restart from file so suffixes don't pile up: "-2", not "-1-2".
        name = file;
        name += ".corrupt-" + std::to_string(seconds) + "-" + std::to_string(n);
    }
    return name;
}

}  // namespace platform
