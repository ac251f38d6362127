/*
 * Opens one font file at the sizes asked for and keeps them in a single shared state. At reads the
 * file into memory on the first request and opens further sizes over the same bytes. A failure is
 * remembered, so later requests for new sizes return null without retrying or logging again, until
 * Close resets the state.
 */
#include "platform/text/Font.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/storage/ReadWholeFile.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

constexpr const char* kFontName = "DejaVuSans-Bold.ttf";
constexpr std::uintmax_t kMaxFontBytes = 64ull << 20;

struct Fonts {
    std::string bytes;  // every size reads from them while it is open
    std::map<int, TTF_Font*> bySize;
    bool failed = false;
};

Fonts& State() {
    static Fonts fonts;
    return fonts;
}

}  // namespace

std::filesystem::path Font::File() {
    std::filesystem::path shipped = ResourceRoot() / "Font" / kFontName;
    if (IsWholeFile(shipped)) return shipped;
    return std::filesystem::path(CT_SYSTEM_FONT_DIR) / kFontName;
}

_TTF_Font* Font::At(int pixelSize) {
    // Clamping comes before the lookup so that 600 and 1000 share the entry for 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    Fonts& fonts = State();
    if (auto found = fonts.bySize.find(pixelSize); found != fonts.bySize.end())
        return found->second;
    // Tested after the lookup, so sizes opened before a failure stay usable.
    if (fonts.failed) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("text: cannot start SDL2_ttf: {}", TTF_GetError());
        fonts.failed = true;
        return nullptr;
    }
    if (fonts.bytes.empty()) {
        FileRead read = ReadWholeFile(File(), kMaxFontBytes);
        if (read.status != FileRead::Status::Read || read.text.empty()) {
            Log::Error("text: cannot read the font {}{}", File().string(),
                       read.error.empty() ? "" : ": " + read.error);
            fonts.failed = true;
            return nullptr;
        }
        fonts.bytes = std::move(read.text);
    }
    // The stream points into fonts.bytes without copying, so the bytes must stay unchanged while a
    // size is open. The 1 makes SDL2_ttf close the stream. The size limit of 64 MiB keeps the cast
    // to int in range.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(fonts.bytes.data(), int(fonts.bytes.size())),
                                    1, pixelSize);
    if (!font) {
        Log::Error("text: cannot open the font {}: {}", File().string(), TTF_GetError());
        fonts.failed = true;
        return nullptr;
    }
    fonts.bySize.emplace(pixelSize, font);
    return font;
}

void Font::Close() {
    Fonts& fonts = State();
    // Fonts are closed before the bytes they read from are released, and before SDL2_ttf shuts
    // down. Pointers that At returned are dead after this.
    for (auto& [size, font] : fonts.bySize)
        TTF_CloseFont(font);
    fonts = {};
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace platform
