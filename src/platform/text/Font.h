// The game's one typeface (DejaVu Sans Bold, copied into resources/Font by the build) at any
// pixel size, through SDL2_ttf. Needs no display: text is measured the same way headless.
#pragma once

#include <filesystem>

struct _TTF_Font;

namespace platform {

class Font {
public:
    // The font at that pixel size (clamped to 1..512), opened on first use and kept until
    // Close(); null, with one error logged, when the font file cannot be read.
    static _TTF_Font* At(int pixelSize);
    // The file used: resources/Font under the resource root, else the system's copy.
    static std::filesystem::path File();
    static void Close();
};

}  // namespace platform
