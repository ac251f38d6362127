/*
 * Reads a file through an SDL stream in 64 KiB pieces, checking the limit first against the
 * reported size and then against the bytes that arrive.
 */
#include "platform/storage/detail/SdlFileRead.h"

#include <SDL_rwops.h>

namespace platform::detail {

FileRead ReadThroughSdl(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return {};
    FileRead result{FileRead::Status::Read, {}, {}};
    // SDL gives a negative size when it cannot tell. The early check and the reserve are then
    // skipped, and the loop alone enforces the limit.
    Sint64 size = SDL_RWsize(in);
    if (size > 0 && static_cast<std::uintmax_t>(size) > maxBytes) {
        result.status = FileRead::Status::TooLarge;
    } else {
        if (size > 0) result.text.reserve(static_cast<std::size_t>(size));
        char buffer[1 << 16];
        while (std::size_t got = SDL_RWread(in, buffer, 1, sizeof buffer)) {
            if (result.text.size() + got > maxBytes) {
                result = {FileRead::Status::TooLarge, {}, {}};
                break;
            }
            result.text.append(buffer, got);
        }
    }
    SDL_RWclose(in);
    return result;
}

bool IsSdlFile(const std::filesystem::path& file) {
    // Opening is the test of existence, so the stream is closed again at once.
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (in) SDL_RWclose(in);
    return in != nullptr;
}

}  // namespace platform::detail
