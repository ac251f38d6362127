#include "platform/storage/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

Result<void> ReplaceFile(const std::filesystem::path& file,
                         std::initializer_list<std::string_view> parts, Durability durability) {
    const bool durable = durability == Durability::Durable;
    // A name of this process's own: two programs (or threads) replacing the same file must not
    // write into, rename or remove each other's temporary.
    static std::atomic<unsigned> s_count{0};
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++);
    std::FILE* out = std::fopen(temp.c_str(), "wbx");
    if (!out) {
        const std::string reason = ErrnoText();
        return Fail("cannot create " + temp.string() + ": " + reason);
    }
    bool written = true;
    for (std::string_view part : parts)
        written = written && std::fwrite(part.data(), 1, part.size(), out) == part.size();
    written = written && std::fflush(out) == 0 && (!durable || ::fsync(::fileno(out)) == 0);
    std::string error = written ? "" : ErrnoText();
    if (std::fclose(out) != 0 && written) {
        written = false;
        error = ErrnoText();
    }
    if (!written || std::rename(temp.c_str(), file.c_str()) != 0) {
        if (error.empty()) error = ErrnoText();
        std::remove(temp.c_str());
        return Fail(std::move(error));
    }
    if (!durable) return {};
    const std::filesystem::path parent = file.has_parent_path() ? file.parent_path() : ".";
    int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && ::fsync(folder) == 0;
    Result<void> outcome;
    if (!synced) {
        const std::string reason = ErrnoText();
        outcome = Fail("cannot flush its folder: " + reason);
    }
    if (folder >= 0) ::close(folder);
#ifdef __EMSCRIPTEN__
    // The page's files live in memory: the page copies them into IndexedDB, one transaction for
    // all, so a page closed meanwhile keeps the content of the copy before.
    EM_ASM(Module.persistData());
#endif
    return outcome;
}

}  // namespace platform
